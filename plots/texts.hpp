// The program texts the plots recognise in a console report, as UTF-8 (compiled from texts.cpp);
// every report is turned into UTF-8 before it is read (saved_text.hpp).
#pragma once

namespace plots::text {
// centroids
extern const char kClusterHeadingStart[];  // "---- 第"
extern const char kCentreLabel[];          // "聚类中心："
// infogain
extern const char kTreeHeading[];    // "the decision tree is :"
extern const char kTreeSizeLabel[];  // "tree_size:"
// itemsets
extern const char kLevelHeadingStart[];  // "第 "
extern const char kLevelHeadingEnd[];    // " 级频繁项集为："
extern const char kFinalHeading[];       // "最终的频繁项集为："
extern const char kNoTransactions[];     // "事务集为空！程序无法进行..."
// probtally
extern const char kRawDataHeading[];      // "读取原始数据如下:"
extern const char kCountsHeading[];       // "统计过程如下:"
extern const char kProbabilityHeading[];  // "计算概率过程如下:"
extern const char kReclassifyHeading[];   // "经过简单贝叶斯算法重新分类的结果如下:"
extern const char kPosteriorLabel[];      // "后验概率:"
extern const char kChosenLabel[];         // "归类:"
// medoids
extern const char kMatrixHeading[];          // "目前的邻接矩阵形式如下:"
extern const char kInitialMedoidsHeading[];  // "初始化后的中心点分布情况:"
extern const char kFinalMedoidsHeading[];    // "经过PAM算法处理后的中心点分布情况:"
extern const char kClustersHeading[];        // "以以上两个中心点为中心的两个簇为:"
// gainratio
extern const char kRepetitionLabel[];  // "次数:"
// neuronet, its --steps lines and its messages
extern const char kEpochRecordStart[];     // "| epoch "
extern const char kEpochRecordMiddle[];    // " samples updated, largest squared error "
extern const char kTrainingEnds[];         // "| every sample below the bound: training ends"
extern const char kTrainingStops[];        // "| the epoch limit is reached: training stops"
extern const char kStoppedMessageStart[];  // "neuronet: stopped after "
extern const char kStoppedMessageEnd[];    // " epochs; the error bound was not met"
// every clock-seeded program: "<program>: seed S (repeat with --seed S)" on standard error
extern const char kSeedMessageMiddle[];  // ": seed "
extern const char kSeedMessageEnd[];     // " (repeat with --seed "
}  // namespace plots::text
