// Folder and file names of gridmap's data, below the working directory. UTF-8 on every platform:
// common::dataPath hands them to the file system in its own encoding (wide names on Windows).
#pragma once

namespace gridmap::names {

inline constexpr char8_t kDataFolder[] = u8"相关数据";
inline constexpr char8_t kInputFolder[] = u8"输入数据";
inline constexpr char8_t kOutputFolder[] = u8"输出数据";

inline constexpr char8_t kTrainingInput[] = u8"input.txt";
inline constexpr char8_t kNonStandardInput[] = u8"非标准数据测试.txt";

inline constexpr char8_t kPatternEcho[] = u8"向量模式.txt";
inline constexpr char8_t kInitialWeights[] = u8"初始的权值.txt";
inline constexpr char8_t kIterationCounts[] = u8"迭代次数.txt";
inline constexpr char8_t kAllWeights[] = u8"训练后所有权值.txt";
inline constexpr char8_t kWinningWeights[] = u8"训练后胜出权值.txt";
inline constexpr char8_t kWinners[] = u8"获胜节点.txt";
inline constexpr char8_t kStandardReport[] = u8"标准测试.txt";
inline constexpr char8_t kNonStandardReport[] = u8"非标准测试.txt";

}  // namespace gridmap::names
