target_sources(engine PRIVATE
  input/input.cpp
  input/input_script.cpp
  input/key_names.cpp
)
