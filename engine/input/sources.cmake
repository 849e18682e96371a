target_sources(engine PRIVATE
  input/input.cpp
)
