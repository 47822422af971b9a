set(ORVANTA_CORE_SOURCES
    CoreVersion.h CoreVersion.cpp)
