# The engine, the game and the executable in unity batches with one precompiled set of headers
# (cmake/BuildSpeed.cmake). A file kept out of the batches says why: it defines a file-local
# helper under a name that another file of its folder defines too.
plumazo_unity_skip(
  src/platform/physics/CapsuleCollider2D.cpp  # kMinExtent, as the other colliders
  src/platform/formats/NrbfWriter.cpp         # Quoted, Where, as NrbfReader.cpp
  src/app/LevelsSheet.cpp                     # Fail, as the other commands
  src/content/PowersPanel.cpp                 # kMargen, kTinta, kVelo, Fijo, Estirado, as UIPoderes.cpp
  src/content/LevelTemplates.cpp              # Dibujo
  src/persistence/RecordJson.cpp              # ReadArray, as RecordBinary.cpp
)
plumazo_unity(plumazo_engine)
plumazo_unity(plumazo_game)
plumazo_pch(plumazo_engine HEADERS ${PLUMAZO_PCH_HEADERS})
plumazo_pch(plumazo_game FROM plumazo_engine)
plumazo_pch(plumazo FROM plumazo_engine)
