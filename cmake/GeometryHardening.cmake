# The hardening Debian builds its packages with (dpkg-buildflags, hardening=+all): stack
# protector, fortified libc calls, format checks, control-flow protection, position-
# independent executables, and a read-only relocation table bound at start (relro, bind-now).
# Off in the sanitizer and fuzzing builds, which instrument the code themselves.
option(GEOMETRY_HARDENING "Build with Debian's hardening flags" ON)
if(GEOMETRY_HARDENING AND NOT GEOMETRY_SANITIZE AND NOT GEOMETRY_FUZZ)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
                        -Wformat -Werror=format-security)
    # The fortified calls need the optimiser; a Debug build would only warn.
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
