/*
 * Names the shared colours as compile-time constants built from red, green and blue bytes, so
 * models pick a colour by name. One constant serves several models: changing TOMATO, for example,
 * recolours the rover's sticker, the rocket's shell, the paper cups and the road block's red
 * stripes together.
 */
#pragma once
/// The game's colours: warm, soft and a little desaturated, like coloured card under a lamp.

#include "engine/core/math.h"

namespace game::look::palette {

using engine::Color;

inline constexpr Color GOLD = Color::FromBytes(255, 196, 46);
inline constexpr Color GOLD_LIGHT = Color::FromBytes(255, 222, 110);
inline constexpr Color TAPE = Color::FromBytes(240, 226, 176);
inline constexpr Color TAPE_EDGE = Color::FromBytes(222, 204, 150);
// Dark but not pure black, so a lit shape painted with it can still show its faces apart.
inline constexpr Color INK = Color::FromBytes(52, 50, 60);
inline constexpr Color PAPER_WHITE = Color::FromBytes(250, 247, 240);
inline constexpr Color TOMATO = Color::FromBytes(238, 92, 72);
inline constexpr Color CORAL = Color::FromBytes(248, 140, 110);
inline constexpr Color SUNNY = Color::FromBytes(255, 205, 86);
inline constexpr Color MINT = Color::FromBytes(120, 204, 170);
inline constexpr Color TEAL = Color::FromBytes(62, 150, 150);
inline constexpr Color SKY = Color::FromBytes(132, 194, 236);
inline constexpr Color NAVY = Color::FromBytes(62, 82, 130);
inline constexpr Color LILAC = Color::FromBytes(170, 146, 214);
inline constexpr Color LEAF = Color::FromBytes(108, 176, 92);
// The three woods keep touching parts apart: the bedside cabinet has a WOOD_PALE body, a WOOD top
// and WOOD_DARK legs.
inline constexpr Color WOOD = Color::FromBytes(214, 164, 112);
inline constexpr Color WOOD_DARK = Color::FromBytes(160, 110, 70);
inline constexpr Color WOOD_PALE = Color::FromBytes(236, 200, 152);
inline constexpr Color CLAY = Color::FromBytes(214, 120, 84);
inline constexpr Color STEEL = Color::FromBytes(150, 156, 170);
inline constexpr Color SCREEN = Color::FromBytes(44, 58, 82);
inline constexpr Color GLOW = Color::FromBytes(255, 240, 190);

}  // namespace game::look::palette
