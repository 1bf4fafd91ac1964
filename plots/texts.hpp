// The program texts the plots recognise, as GBK bytes (compiled from texts.cpp).
#pragma once

namespace plots::text {
extern const char kClusterHeadingStart[];  // "---- 第"
extern const char kCentreLabel[];          // "聚类中心："
}  // namespace plots::text
