# The calculation drivers: one source file per driver procedure.
list(APPEND ORVANTA_CORE_SOURCES
    drivers/DriverServices.h
    drivers/SimulationRunner.h drivers/SimulationRunner.cpp
    drivers/clsDrivers.h drivers/clsDrivers.cpp
    drivers/FCurveFrame.h drivers/FCurveFrame.cpp
    drivers/EqmYPRvF.cpp
    drivers/EqmYieldvF.cpp)
list(APPEND ORVANTA_CORE_SOURCES
    drivers/ProgressSteps.h drivers/ProgressSteps.cpp
    drivers/EqmSSBTargetF.cpp
    drivers/TransientSSBRefPt.cpp
    drivers/TransientSSBFrontEnd.cpp
    drivers/IncrementProgress.cpp
    drivers/SSBSearchSteps.h drivers/SSBSearchSteps.cpp)
list(APPEND ORVANTA_CORE_SOURCES drivers/ProjectionJob.h drivers/ProjectionJob.cpp)
list(APPEND ORVANTA_CORE_SOURCES
    drivers/ReferencePointFrame.h drivers/ReferencePointFrame.cpp
    drivers/EqmYPRReferencePoints.cpp
    drivers/EqmYieldReferencePoints.cpp
    drivers/TransientYealyFishing.cpp)

list(APPEND ORVANTA_CORE_SOURCES drivers/WindowLock.h drivers/TransientLengthFrequency.cpp)
list(APPEND ORVANTA_CORE_SOURCES drivers/DriverSteps.h drivers/DriverSteps.cpp)
