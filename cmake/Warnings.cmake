# orvanescope_warnings(target): the project's warning set on one target.
function(orvanescope_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 at -O2/-O3 reports overlapping copies inside std::string's own
    # operator+ ("x" + std::move(text)) that cannot happen (a known false
    # positive of that release); it would fail optimised builds for correct code.
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(ORVANESCOPE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
