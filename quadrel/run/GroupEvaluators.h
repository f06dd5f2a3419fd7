#pragma once

#include "run/GroupRun.h"

// One evaluator per group or family of alike groups (the table that maps group ids to them is
// EvaluatorTable.cpp). Each reads its inputs from the model, returns nothing when the group
// is inactive and otherwise marks the group's slot and returns its summary texts.
namespace Groups {
using Result = std::optional<GroupSummary>;

// Digit-box groups (DigitGroups.cpp)
Result dingwei1(GroupRun& run);
Result dingwei2(GroupRun& run);
Result dingwei3(GroupRun& run);
Result dingwei4(GroupRun& run);
Result hewei(GroupRun& run);
Result kuadu(GroupRun& run);
Result zuidazhi(GroupRun& run);
Result zuixiaozhi(GroupRun& run);
Result zhengweijihe(GroupRun& run);
Result fanweijihe(GroupRun& run);
Result hekuaHewei(GroupRun& run);
Result hekuaChazhi(GroupRun& run);
Result hekuaZonghe(GroupRun& run);
Result hekuaZongcha(GroupRun& run);
Result junzhi(GroupRun& run);
Result acGeshu(GroupRun& run);
Result danma(GroupRun& run);

// Sum groups (SumGroups.cpp)
Result sixingHezhi(GroupRun& run);
Result qiansanHezhi(GroupRun& run);
Result housanHezhi(GroupRun& run);
Result jishuHezhi(GroupRun& run);
Result oushuHezhi(GroupRun& run);
Result zhishuHezhi(GroupRun& run);
Result heshuHezhi(GroupRun& run);
Result dashuHezhi(GroupRun& run);
Result xiaoshuHezhi(GroupRun& run);

// Position-pair and position-triple groups (PositionGroups.cpp)
Result dingweiLiangmaHezhi(GroupRun& run);
Result dingweiLiangmaChazhi(GroupRun& run);
Result shaDingweiLiangma(GroupRun& run);
Result dingDingweiLiangma(GroupRun& run);
Result shangqiLiangma(GroupRun& run);
Result dingDingweiSanma(GroupRun& run);
Result shaDingweiSanma(GroupRun& run);
Result dingweiGuanxi(GroupRun& run);
Result dingweiYouma(GroupRun& run);
Result dingweiRongcuo(GroupRun& run);

// Code and text groups (CodeGroups.cpp)
Result danzu(GroupRun& run);
Result zhixuanLajiFushi(GroupRun& run);
Result fenjieshi(GroupRun& run);
Result shaLiangma(GroupRun& run);
Result dingLiangma(GroupRun& run);
Result shaSanma(GroupRun& run);
Result dingSanma(GroupRun& run);
Result duanzu(GroupRun& run);
Result hecha(GroupRun& run);

// Shape groups (ShapeGroups.cpp)
Result xingtai(GroupRun& run);
Result teshuXingtai(GroupRun& run);
Result dingweiXingtai(GroupRun& run);

// Groups on the candidates, slot 0 (CandidateGroups.cpp)
Result shaHaoma(GroupRun& run);
Result dingHaoma(GroupRun& run);
Result lishiHaoma(GroupRun& run);
} // namespace Groups
