# Plays a sector twice with one seed and once with another: only the first two may be alike.
function(play seed digest)
    execute_process(COMMAND ${DRIVER} autoplay --sectors 1 --seed ${seed}
                    OUTPUT_VARIABLE figures COMMAND_ERROR_IS_FATAL ANY)
    string(JSON value GET "${figures}" digest)
    set(${digest} ${value} PARENT_SCOPE)
endfunction()

play(1 first)
play(1 again)
play(2 other)
if(NOT first STREQUAL again OR first STREQUAL other)
    message(FATAL_ERROR "Seed 1 gave ${first} and ${again}, seed 2 gave ${other}")
endif()
