# Test files kept out of the unity batches (cmake/BuildSpeed.cmake), each with the reason:
# a file-local helper under a name that another test of its folder defines too, or a file
# that must be a translation unit of its own.
plumazo_unity_skip(
  # The level tests' copies of kAlturaCentro, kFixture, AssetsConFixture and Asiento.
  content/EncuadreNivelTest.cpp content/LanzamientoNivelTest.cpp content/LanzamientoRosterTest.cpp
  content/PartidaNivelTest.cpp content/PoderesNivelTest.cpp
  actors/LanzamientoTest.cpp             # kFrame, as CamaraTest.cpp
  core/StartupTest.cpp                   # g_calls, as ControladorEventosTest.cpp
  platform/render/TrailRendererTest.cpp  # kStep, as ParticleSystemTest.cpp
  platform/tween/TweenTargetsTest.cpp    # Linear, as SequenceTest.cpp
  # Replaces the global operator new and delete: beside other code the compiler pairs its
  # allocations with the wrong release.
  platform/audio/AllocationCounter.cpp
  # Its fixture lives in an anonymous namespace, which gtest's test classes may only derive
  # from in the file's own translation unit.
  level/LevelConstructionTest.cpp
)
