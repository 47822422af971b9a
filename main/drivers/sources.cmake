# The calculation drivers: one source file per driver procedure.
list(APPEND ORVANTA_CORE_SOURCES
    drivers/DriverServices.h
    drivers/SimulationRunner.h drivers/SimulationRunner.cpp
    drivers/clsDrivers.h drivers/clsDrivers.cpp
    drivers/FCurveFrame.h drivers/FCurveFrame.cpp
    drivers/EqmYPRvF.cpp
    drivers/EqmYieldvF.cpp)
list(APPEND ORVANTA_CORE_SOURCES drivers/WindowLock.h drivers/TransientLengthFrequency.cpp)
