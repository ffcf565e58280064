target_link_libraries(${program} PRIVATE example ntdll)
