// The fan's shock wave: a ring that spreads from _Center, bends the picture outwards as it passes and
// lightens it a little (flat papercraft colours show a bend only at their edges).
// _Center is in viewport units with y divided by the aspect (so the ring is round on any screen);
// _Distance is the ring's radius in the same units, 0 to 2 while a wave runs. The push fades in over
// the first few hundredths and out as the ring reaches 2, so idle (0) and finished (2) waves leave the
// picture untouched: this pass runs every frame.
in vec2 v_Uv;
uniform sampler2D _MainTex;
uniform vec4 _Center;
uniform float _Distance;
uniform vec4 u_ScreenParams;
layout(location = 0) out vec4 fragColor;

const float RING_HALF_WIDTH = 0.08;
const float MAX_PUSH = 0.03;
const float MAX_LIGHTEN = 0.15;

void main() {
    float aspect = u_ScreenParams.x / u_ScreenParams.y;
    vec2 point = vec2(v_Uv.x, v_Uv.y / aspect);
    vec2 fromCenter = point - _Center.xy;
    float radius = length(fromCenter);
    float spread = clamp(_Distance, 0.0, 2.0);

    float across = (radius - spread) / RING_HALF_WIDTH;
    float ring = max(0.0, 1.0 - across * across);
    float strength = smoothstep(0.0, 0.05, spread) * (1.0 - spread / 2.0);
    float push = MAX_PUSH * strength * ring;

    vec2 direction = radius > 0.0 ? fromCenter / radius : vec2(0.0);
    vec2 uv = v_Uv - vec2(direction.x, direction.y * aspect) * push;
    vec4 color = texture(_MainTex, uv);
    fragColor = vec4(color.rgb * (1.0 + MAX_LIGHTEN * strength * ring), color.a);
}
