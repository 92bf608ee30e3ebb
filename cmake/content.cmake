# Bakes the sources in content/ into the assets that the game reads.
set(DAZEVEZ_ASSETS ${CMAKE_BINARY_DIR}/assets CACHE PATH "Where the baked assets go")
set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
# The system's own interpreter first: it is the one that sees the packages of packages.txt.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

add_custom_target(assets ALL)

# Runs `tools/bake/<name>.py content/<folder> <assets>/<folder> [ARGN]` whenever a source or a baker changes.
function(add_baker name folder)
  add_custom_target(bake_${name})
  add_dependencies(assets bake_${name})
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/tools/bake/${name}.py)
    return()
  endif()
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS content/${folder}/* tools/bake/${name}*.py)
  set(stamp ${DAZEVEZ_ASSETS}/${name}.stamp)
  if(ARGN)
    set(stamp ${CMAKE_BINARY_DIR}/${name}.stamp)
    # Naming the headers lets one run of the build compile again what includes a changed one.
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content/${folder}/en content/${folder}/en/*.txt)
    list(TRANSFORM headers REPLACE "^(.*)\\.txt$" "${ARGN}/\\1.h")
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${headers}
    COMMAND ${PYTHON} -B tools/bake/${name}.py content/${folder} ${DAZEVEZ_ASSETS}/${folder} ${ARGN}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${inputs}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Baking content/${folder}")
  add_custom_target(bake_${name}_run DEPENDS ${stamp})
  add_dependencies(bake_${name} bake_${name}_run)
endfunction()

add_baker(art art)
add_baker(sound sound)
add_baker(design design)
add_baker(texts lang ${GENERATED_DIR}/texts)

# The system's fonts are linked into the assets.
file(MAKE_DIRECTORY ${DAZEVEZ_ASSETS}/fonts)
foreach(font Play-Regular.ttf Play-Bold.ttf NotoSansArabic-Regular.ttf NotoSansArabic-Bold.ttf NotoSansCJK-Regular.ttc
             NotoSansCJK-Bold.ttc)
  find_file(FONT_${font} ${font} PATHS /usr/share/fonts PATH_SUFFIXES truetype/play truetype/noto opentype/noto REQUIRED)
  file(CREATE_LINK ${FONT_${font}} ${DAZEVEZ_ASSETS}/fonts/${font} SYMBOLIC COPY_ON_ERROR)
endforeach()
