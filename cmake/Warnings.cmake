# Shared compile flags for every target of the project.
add_library(plumazo_flags INTERFACE)
target_compile_options(plumazo_flags INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(PLUMAZO_WERROR)
  target_compile_options(plumazo_flags INTERFACE -Werror)
endif()
if(PLUMAZO_SANITIZE)
  target_compile_options(plumazo_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # g++ 12 reports false "maybe uninitialized" warnings inside the standard library under ASan.
  target_compile_options(plumazo_flags INTERFACE -Wno-maybe-uninitialized)
  target_link_options(plumazo_flags INTERFACE -fsanitize=address,undefined)
endif()
