# Runs the level tool on the obstacles demo and on broken obstacle files: the demo bakes clean with
# every obstacle's runtime part and reloads alike; each broken file is refused (exit 1) with its
# reason named and nothing written.
set(FILES "${SOURCE}/tests/authoring/levelfiles/obstacles")
set(DEMO "${SOURCE}/levels/examples/obstacles-demo.level.json")
file(REMOVE_RECURSE "${WORK}")

include("${CMAKE_CURRENT_LIST_DIR}/BakeRun.cmake")

run(0 --out "${WORK}/demo" --summary "${DEMO}")
foreach(expect "\"resource\":\"LevelPrefabs/bake_003_v01/bake_003_v01\"" "\"errors\":[]"
    "\"reloadMatches\":true" "\"Terrain\":2"
    # moving platform
    "\"MovingPlatform\":2"
    # generators: speed bump
    "\"SpeedBump\":1"
    # conveyor, roadblock, trampoline
    "\"Conveyor\":1" "\"Trampoline\":1"
    # hammer, balance and hinge platforms
    "\"Hammer\":2" "\"BalancePlatform\":1" "\"HingePlatform\":1"
    # push objects and spawners: an object spawner of each type, the stack's 12 cubes
    "\"PushBox\":1" "\"PushSmallBox\":12" "\"PushBall\":1" "\"ObjectSpawner\":2"
    "\"ProjectileSpawner\":1" "\"SpawnerBox\":1"
    )
  string(FIND "${out}" "${expect}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the demo's summary lacks ${expect}:\n${out}\n${err}")
  endif()
endforeach()

# "<file stem>|<what the error says>"; each owner keeps its rows in its own block.
set(cases
  # moving platform
  "mover-no-segments|[LevelMovingPlatform] 'Moving Platform 5': has no path nodes"
  "mover-zero-length|items[0] (id 5).settings.backbones[1].zScale: out of range 0.01 .. 2000"
  "mover-corner-size|'Moving Platform 5': the generator refused its mesh (platformWidth 4, platformLength 4, edgeSize 0.25, cornerSize 0)"
  # generators: speed bump
  "gen-bump-no-arc|[LevelSpeedBump] 'Speed Bump 5': height 1.2, buried 0.02 and radius 0.5 give no arc"
  "gen-bump-no-radius|items[0] (id 5).settings.radius: out of range 0.01 .. 200"
  # conveyor, roadblock, trampoline
  "conveyor-no-source|[LevelConveyor] 'Conveyor4001': the template has no source mesh originalMeshVisualStep"
  "roadblock-no-source|[LevelRoadblock] 'Roadblock': the template has no source mesh originalMeshSerialized"
  "trampoline-no-template|[LevelTrampoline] 'Pad': the template has no level object \"LevelObject\""
  # hammer, balance and hinge platforms
  "hb-balance-edge-size|[LevelBalancePlatform] 'Balance Platform 5': the generator refused its mesh (platformWidth 4, platformHeight 0.3, platformLength 10, middleHeight 0.6, edgeSize 0, cornerSize 0.4)"
  "hb-balance-middle-height|items[0] (id 5).settings.middleHeight: out of range 0 .. 100"
  "hb-balance-no-template|[LevelBalancePlatform] 'Balance Platform 5': the template has no level object \"LevelObject\""
  "hb-hinge-no-template|[LevelHingePlatform] 'Hinge Platform 5': the template has no level object \"LevelObject\""
  # push objects and spawners
  "push-ball-no-template|[LevelPushBall] 'Push Ball 3901': the template has no level object \"LevelObject\""
  "push-spawner-no-template|[LevelObjectSpawner] 'Object Spawner 3902': the template has no level object \"LevelObject\""
  "push-box-no-corner|[LevelPushBox] 'Push Box 3903': size (1, 1, 1), edgeSize 0.02 and cornerSize 0 give no mesh"
  "push-stack-too-many|[LevelPushSmallBoxes] 'Push Small Boxes3904': size (2000, 1, 1) asks for more cubes than the 1024 a stack may hold"
  )
foreach(case ${cases})
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} name)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${case}" ${from} -1 expect)
  refused("${name}" "${FILES}/${name}.level.json" "${expect}")
endforeach()
