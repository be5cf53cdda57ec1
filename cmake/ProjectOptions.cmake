# One interface target carries the warnings and strict defines every target links.
add_library(lumetrix_warnings INTERFACE)
target_compile_options(lumetrix_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual
    -Wcast-align -Wshadow=local)
target_compile_definitions(lumetrix_warnings INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_URL_CAST_FROM_STRING QT_NO_FOREACH)

# Off for someone building with a compiler we have not seen; the Makefile's builds turn it on.
option(LUMETRIX_WERROR "Treat compiler warnings as errors" OFF)
if(LUMETRIX_WERROR)
    target_compile_options(lumetrix_warnings INTERFACE -Werror)
endif()

option(LUMETRIX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LUMETRIX_SANITIZE)
    set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(lumetrix_warnings INTERFACE ${_san})
    target_link_options(lumetrix_warnings INTERFACE ${_san})
endif()
