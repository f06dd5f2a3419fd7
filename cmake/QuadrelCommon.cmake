# One interface target with the language level, warnings and Qt defines every target links.
add_library(quadrel_common_cfg INTERFACE)
target_compile_features(quadrel_common_cfg INTERFACE cxx_std_20)
target_compile_definitions(quadrel_common_cfg INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)
target_compile_options(quadrel_common_cfg INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual)

if(QUADREL_SANITIZE)
    target_compile_options(quadrel_common_cfg INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(quadrel_common_cfg INTERFACE -fsanitize=address,undefined)
endif()

# Copies a file or folder of assets into the program folder at build time.
function(quadrel_ship_file target source dest)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${QUADREL_PROGRAM_DIR}/${dest}
        VERBATIM)
endfunction()
