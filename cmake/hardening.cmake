# Debian's hardening flags, as dpkg-buildflags gives them with hardening=+all: a stack
# protector for functions with arrays or taken addresses, fortified string and memory
# functions, format checks, and relocations made read-only before the program runs (full
# RELRO: -z relro with -z now). Position-independent executables are the default of Debian's
# compilers. None of these flags touches floating point.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
# The fortified functions need the optimiser; a Debug build goes without them, and so does a
# build with the sanitizers, whose checks of memory the C library's would otherwise take over.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
