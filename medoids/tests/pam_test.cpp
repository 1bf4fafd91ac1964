// The steps of PAM on the built-in matrix: swap costs, the scan's tie rule, the stop rule, the
// nearest medoid and the seeded draw of the initial medoids; the draw of k medoids, BUILD, and the
// steps on a distance triangle.
#include "pam.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace medoids {
namespace {

int index(char letter) { return letter - 'A'; }

PamObjects withMedoids(const char* pair) {
  PamObjects objects = makeObjects();
  setInitialMedoids(objects, index(pair[0]), index(pair[1]));
  return objects;
}

std::string medoidLetters(const PamObjects& objects) {
  std::string letters;
  for (const PamObject& object : objects) {
    if (object.isMedoid) letters += object.name;
  }
  return letters;
}

TEST(PamObjects, AreAToEInOrderAndNoMedoid) {
  const PamObjects objects = makeObjects();
  EXPECT_EQ(medoidLetters(objects), "");
  for (int i = 0; i < kObjectCount; ++i) EXPECT_EQ(objects[i].name, 'A' + i);
}

// Each cost is the new minus the old total distance of A..E to their nearer medoid, summed by
// hand from the matrix rows (from A, B the old total is 0+0+2+2+3 = 7).
TEST(SwapCost, IsTheChangeOfTheTotalDistance) {
  const struct {
    const char* medoids;
    char out, in;
    double cost;
  } cases[] = {
      {"AB", 'A', 'C', -2}, {"AB", 'B', 'C', -2}, {"AB", 'A', 'D', -2}, {"AB", 'B', 'D', -2},
      {"AB", 'A', 'E', -1}, {"AB", 'B', 'E', -2}, {"BC", 'B', 'A', 0},  {"BC", 'C', 'A', 2},
      {"BC", 'B', 'D', 2},  {"BC", 'C', 'D', 0},  {"BC", 'B', 'E', 0},  {"BC", 'C', 'E', 1},
  };
  const DistanceMatrix matrix = adjacencyMatrix();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.medoids) + " " + c.out + " for " + c.in);
    const MedoidList list = medoidList(withMedoids(c.medoids));
    EXPECT_EQ(swapCost(list, index(c.out), index(c.in), matrix), c.cost);
  }
}

// The first scan from every start pair, worked by hand. A swap's cost change is the total distance
// of the new pair minus that of the old, each total the sum over A..E of the distance to the
// nearer medoid (the minimum of the two medoids' rows):
//   AB 0+0+2+2+3 = 7   AC 0+1+0+1+3 = 5   AD 0+1+1+0+3 = 5   AE 0+1+2+2+0 = 5   BC 1+0+0+1+3 = 5
//   BD 1+0+1+0+3 = 5   BE 1+0+2+3+0 = 6   CD 2+2+0+0+3 = 7   CE 2+2+0+1+0 = 5   DE 2+3+1+0+0 = 6
// The scan takes the candidates in order and for each the first medoid, then the second; e.g.
// from AB: C for A gives BC, 5 - 7 = -2; C for B gives AC, 5 - 7 = -2; D for A gives BD, -2; D for
// B gives AD, -2; E for A gives BE, 6 - 7 = -1; E for B gives AE, -2. The best is the first lowest.
TEST(ScanSwaps, FirstScanOfEveryStartPairAsWorkedByHand) {
  const struct {
    const char* medoids;
    double total;
    const char* candidates;  // in scan order, each with the first medoid, then the second
    double costs[6];
    const char* best;  // medoid out, candidate in
  } cases[] = {
      {"AB", 7, "CDE", {-2, -2, -2, -2, -1, -2}, "AC"},  // BC AC BD AD BE AE
      {"AC", 5, "BDE", {0, 2, 2, 0, 0, 0}, "AB"},        // BC AB CD AD CE AE
      {"AD", 5, "BCE", {0, 2, 2, 0, 1, 0}, "AB"},        // BD AB CD AC DE AE
      {"AE", 5, "BCD", {1, 2, 0, 0, 1, 0}, "AC"},        // BE AB CE AC DE AD
      {"BC", 5, "ADE", {0, 2, 2, 0, 0, 1}, "BA"},        // AC AB CD BD CE BE
      {"BD", 5, "ACE", {0, 2, 2, 0, 1, 1}, "BA"},        // AD AB CD BC DE BE
      {"BE", 6, "ACD", {-1, 1, -1, -1, 0, -1}, "BA"},    // AE AB CE BC DE BD
      {"CD", 7, "ABE", {-2, -2, -2, -2, -1, -2}, "CA"},  // AD AC BD BC DE CE
      {"CE", 5, "ABD", {0, 0, 1, 0, 1, 2}, "CA"},        // AE AC BE BC DE CD
      {"DE", 6, "ABC", {-1, -1, 0, -1, -1, 1}, "DA"},    // AE AD BE BD CE CD
  };
  const DistanceMatrix matrix = adjacencyMatrix();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.medoids);
    const SwapScan scan = scanSwaps(withMedoids(c.medoids), matrix);
    EXPECT_EQ(scan.medoids, medoidList(withMedoids(c.medoids)));
    EXPECT_EQ(totalCost(scan.medoids, matrix), c.total);
    ASSERT_EQ(scan.considered.size(), 6u);
    for (int n = 0; n < 6; ++n) {
      SCOPED_TRACE(n);
      EXPECT_EQ(scan.considered[n].in, index(c.candidates[n / 2]));
      EXPECT_EQ(scan.considered[n].out, index(c.medoids[n % 2]));
      EXPECT_EQ(scan.considered[n].cost, c.costs[n]);
    }
    EXPECT_EQ(scan.best.out, index(c.best[0]));
    EXPECT_EQ(scan.best.in, index(c.best[1]));
  }
}

TEST(SwapSearch, TakesTheFirstOfTiedSwapsInScanOrder) {
  // From A, B five of the six swaps lower the cost by 2; candidate C comes first, and for it medoid A.
  PamObjects objects = withMedoids("AB");
  const MedoidSwap best = scanSwaps(objects, adjacencyMatrix()).best;
  EXPECT_EQ(best.out, index('A'));
  EXPECT_EQ(best.in, index('C'));
  EXPECT_EQ(best.cost, -2);
  const auto swaps = swapSearch(objects, adjacencyMatrix());
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_EQ(medoidLetters(objects), "BC");
}

TEST(SwapSearch, StopsWhenTheBestChangeIsExactlyZero) {
  // From B, C the best swaps (B for A, C for D, B for E) all leave the cost unchanged.
  PamObjects objects = withMedoids("BC");
  const MedoidSwap best = scanSwaps(objects, adjacencyMatrix()).best;
  EXPECT_EQ(best.cost, 0);
  EXPECT_EQ(best.out, index('B'));
  EXPECT_EQ(best.in, index('A'));
  EXPECT_TRUE(swapSearch(objects, adjacencyMatrix()).empty());
  EXPECT_EQ(medoidLetters(objects), "BC");

  // Equal distances everywhere: every swap costs 0, so nothing moves.
  const DistanceMatrix flat(kObjectCount, std::vector<double>(kObjectCount, 1));
  objects = withMedoids("DE");
  EXPECT_TRUE(swapSearch(objects, flat).empty());
  EXPECT_EQ(medoidLetters(objects), "DE");
}

TEST(NearestMedoid, IsTheNearerOneAndTheFirstOnATie) {
  const struct {
    const char* medoids;
    char x, nearest;
  } cases[] = {
      {"AC", 'B', 'A'},  // 1 against 2
      {"AC", 'D', 'C'},  // 2 against 1
      {"AB", 'C', 'A'},  // 2 and 2: the first medoid
      {"AB", 'E', 'A'},  // 3 and 3
      {"BD", 'E', 'B'},  // 3 and 3
      {"CE", 'D', 'C'},  // 1 against 3
      {"CE", 'B', 'C'},  // 2 against 3
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.medoids) + " " + c.x);
    const MedoidList list = medoidList(withMedoids(c.medoids));
    EXPECT_EQ(nearestMedoid(list, index(c.x), adjacencyMatrix()), index(c.nearest));
  }
}

// The draws are those of the runtime generator (state * 214013 + 2531011, bits 16 to 30), taken
// modulo 5; a second draw equal to the first is drawn again.
TEST(ChooseInitialMedoids, TakesTheGeneratorsDrawsModuloFive) {
  const struct {
    std::uint32_t seed;
    const char* medoids;
  } cases[] = {
      {1, "BC"},   // 41, 18467: the generator's first values
      {4, "AB"},   // B is drawn first
      {6, "DE"},   // 58, 6673 (both D), then 30119
      {13, "BD"},  // 81, 16376, 24096 (all B), then 20348
      {42, "AE"},  // 175, 400 (both A), then 17869
      {4294967295u, "AE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    PamObjects objects = makeObjects();
    for (PamObject& object : objects) object.isMedoid = true;  // cleared first
    chooseInitialMedoids(objects, c.seed);
    EXPECT_EQ(medoidLetters(objects), c.medoids);
  }
}

// Each object joins the nearer medoid (the first on a tie); a medoid heads its own cluster.
TEST(AssignToMedoids, PutsEveryObjectWithItsNearestMedoid) {
  const struct {
    const char* medoids;
    const char* clusters;  // the cluster (0 or 1) of A to E
  } cases[] = {
      {"BC", "00110"},  // A 1|2, D 4|1, E 3|5
      {"AD", "00110"},  // B 1|4, C 2|1, E 3|3 tie
      {"AE", "00001"},  // B 1|3, C 2|5, D 2|3
      {"CE", "00001"},  // A 2|3, B 2|3, D 1|3
      {"AB", "01000"},  // C 2|2, D 2|4, E 3|3: ties go to A
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.medoids);
    const ClusterAssignment assignment = assignToMedoids(withMedoids(c.medoids), adjacencyMatrix());
    EXPECT_EQ(assignment.medoids, medoidList(withMedoids(c.medoids)));
    for (int x = 0; x < kObjectCount; ++x) EXPECT_EQ(assignment.cluster[x], c.clusters[x] - '0') << x;
  }
}

TEST(TotalCost, SumsEachObjectsDistanceToItsNearerMedoid) {
  const struct {
    const char* medoids;
    double total;
  } cases[] = {
      {"AB", 7},  // 0 + 0 + min(2,2) + min(2,4) + min(3,3)
      {"BC", 5},  // min(1,2) + 0 + 0 + min(4,1) + min(3,5)
      {"BE", 6},  // min(1,3) + 0 + min(2,5) + min(4,3) + 0
      {"CD", 7},  // min(2,2) + min(2,4) + 0 + 0 + min(5,3)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.medoids);
    EXPECT_EQ(totalCost(medoidList(withMedoids(c.medoids)), adjacencyMatrix()), c.total);
  }
}

// The steps on six objects at the points 0, 1, 2, 10, 11 and 20 of a line (distance: how far
// apart), with three medoids; worked by hand. From medoids 0, 10, 11 (objects 0, 3, 4) the total is
// 0+1+2+0+0+9 = 12. Of the nine swaps, 20 for 10 and 20 for 11 both give 0+1+2+1+0+0 = 4 (-8):
// the lower medoid, 3, goes. From 0, 11, 20 the best is 1 for 0 (1+0+1+1+0+0 = 3, -1); from 1, 11,
// 20 no swap lowers the total (10 for 11 leaves it at 1+0+1+0+1+0 = 3, the best change, 0).
TEST(PamSteps, HoldForAnyNumberOfObjectsAndMedoids) {
  const double points[] = {0, 1, 2, 10, 11, 20};
  DistanceMatrix line(6, std::vector<double>(6));
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j)
      line[i][j] = points[i] > points[j] ? points[i] - points[j] : points[j] - points[i];
  }
  PamObjects objects(6);
  for (const int medoid : {0, 3, 4}) objects[medoid].isMedoid = true;
  const MedoidList start = medoidList(objects);
  EXPECT_EQ(start, (MedoidList{0, 3, 4}));
  EXPECT_EQ(totalCost(start, line), 12);
  EXPECT_EQ(swapCost(start, 0, 1, line), -1);  // 1+0+1+0+0+9 = 11
  EXPECT_EQ(swapCost(start, 0, 5, line), 15);  // 10+9+8+0+0+0 = 27
  EXPECT_EQ(swapCost(start, 4, 5, line), -8);  // 0+1+2+0+1+0 = 4
  EXPECT_EQ(afterSwap(start, {3, 5, -8}), (MedoidList{0, 4, 5}));

  // 11 is nearer to 10 (1) than to 20 (9), which is nearer than 0 (11): it joins 10, the second.
  EXPECT_EQ(nearestMedoid({0, 3, 5}, 4, line), 3);
  const ClusterAssignment assignment = assignToMedoids(objects, line);
  EXPECT_EQ(assignment.cluster, (std::vector<int>{0, 0, 0, 1, 2, 2}));  // 20 is 9 from 11, 10 from 10

  const SwapScan scan = scanSwaps(objects, line);
  ASSERT_EQ(scan.considered.size(), 9u);  // candidates 1, 2, 5, each with medoids 0, 3, 4
  EXPECT_EQ(scan.considered[4].out, 3);
  EXPECT_EQ(scan.considered[4].in, 2);
  EXPECT_EQ(scan.best.out, 3);
  EXPECT_EQ(scan.best.in, 5);
  EXPECT_EQ(scan.best.cost, -8);

  const auto swaps = swapSearch(objects, line);
  ASSERT_EQ(swaps.size(), 2u);
  EXPECT_EQ(swaps[1].out, 0);
  EXPECT_EQ(swaps[1].in, 1);
  EXPECT_EQ(swaps[1].cost, -1);
  EXPECT_EQ(medoidList(objects), (MedoidList{1, 4, 5}));
  EXPECT_EQ(totalCost(medoidList(objects), line), 3);
}

// k draws of rand() % n; the generator's values for a seed as in ChooseInitialMedoids above
// (seed 4: 51, 17945, then 27159; seed 42: 175, 400, 17869, 30056).
TEST(ChooseInitialMedoids, DrawsKMedoidsOfAnyNumberOfObjects) {
  const struct {
    std::uint32_t seed;
    int objects, count;
    std::vector<int> draws;
    MedoidList medoids;
  } cases[] = {
      {4, 8, 3, {51, 17945, 27159}, {1, 3, 7}},      // 3, 1 (17945 = 8 * 2243 + 1), 7
      {1, 4, 3, {41, 18467, 6334}, {1, 2, 3}},       // 1, 3, 2
      {42, 3, 2, {175, 400, 17869, 30056}, {1, 2}},  // 1, then 1 and 1 again, then 2
      {6, 21, 1, {58}, {16}},                        // 58 = 2 * 21 + 16
      {4, 5, 2, {51, 17945}, {0, 1}},                // the built-in run's draw
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    PamObjects objects(c.objects);
    EXPECT_EQ(chooseInitialMedoids(objects, c.seed, c.count), c.draws);
    EXPECT_EQ(medoidList(objects), c.medoids);
  }
}

/// The lower triangle of a symmetric matrix.
DistanceTriangle triangleOf(const DistanceMatrix& matrix) {
  DistanceTriangle triangle(matrix.size());
  for (std::size_t i = 1; i < matrix.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) triangle.set(i, j, matrix[i][j]);
  }
  return triangle;
}

DistanceMatrix lineMatrix() {
  const double points[] = {0, 1, 2, 10, 11, 20};
  DistanceMatrix line(6, std::vector<double>(6));
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) line[i][j] = std::fabs(points[i] - points[j]);
  }
  return line;
}

// BUILD by hand. The built-in matrix: row totals A 8, B 10, C 10, D 10, E 14, so A first; over A's
// distances (0, 1, 2, 2, 3) the gains are B 1 (itself), C 3 (itself 2, D 1), D 3 (C 1, itself 2),
// E 3 (itself): C, the first of three, total 0+1+0+1+3 = 5; then E (3: itself) to 2, B (1, tied
// with D) to 1, D (1) to 0. The points 0, 1, 2, 10, 11, 20: totals 44, 40, 38, 38, 40, 76, so 2
// (object 2, before 10); over 2, 1, 0, 8, 9, 18 the gains are 2, 2, -, 24, 25 (11: 7 + 9 + 9),
// 18: 11 to 13; then 20 (9) to 4; then 0 (2, tied with 1) to 2.
TEST(BuildInitialMedoids, TakesTheLeastTotalThenTheLargestGains) {
  const struct {
    const char* name;
    DistanceMatrix matrix;
    std::vector<BuildStep> steps;
  } cases[] = {
      {"A to E", adjacencyMatrix(), {{0, 0, 8}, {2, 3, 5}, {4, 3, 2}, {1, 1, 1}, {3, 1, 0}}},
      {"line", lineMatrix(), {{2, 0, 38}, {4, 25, 13}, {5, 9, 4}, {0, 2, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t count = 1; count <= c.steps.size(); ++count) {
      SCOPED_TRACE(count);
      PamObjects objects(c.matrix.size());
      objects[1].isMedoid = true;  // cleared first
      PamObjects onTriangle = objects;
      const std::vector<BuildStep> steps = buildInitialMedoids(objects, c.matrix, static_cast<int>(count));
      ASSERT_EQ(steps.size(), count);
      MedoidList chosen;
      for (std::size_t s = 0; s < count; ++s) {
        EXPECT_EQ(steps[s].medoid, c.steps[s].medoid) << s;
        EXPECT_EQ(steps[s].gain, c.steps[s].gain) << s;
        EXPECT_EQ(steps[s].total, c.steps[s].total) << s;
        chosen.push_back(c.steps[s].medoid);
      }
      std::sort(chosen.begin(), chosen.end());
      EXPECT_EQ(medoidList(objects), chosen);
      EXPECT_EQ(totalCost(chosen, c.matrix), c.steps[count - 1].total);
      buildInitialMedoids(onTriangle, triangleOf(c.matrix), static_cast<int>(count));
      EXPECT_EQ(medoidList(onTriangle), chosen);
    }
  }
}

// The steps read a triangle as they read the square it halves: every first scan of the built-in
// matrix, and the whole search, come out the same.
TEST(PamSteps, GiveTheSameOnTheTriangleOfTheMatrix) {
  const DistanceMatrix matrix = adjacencyMatrix();
  const DistanceTriangle triangle = triangleOf(matrix);
  for (const char* pair : {"AB", "AC", "AD", "AE", "BC", "BD", "BE", "CD", "CE", "DE"}) {
    SCOPED_TRACE(pair);
    PamObjects objects = withMedoids(pair);
    const SwapScan square = scanSwaps(objects, matrix);
    const SwapScan half = scanSwaps(objects, triangle);
    ASSERT_EQ(half.considered.size(), square.considered.size());
    for (std::size_t n = 0; n < square.considered.size(); ++n) {
      EXPECT_EQ(half.considered[n].out, square.considered[n].out);
      EXPECT_EQ(half.considered[n].in, square.considered[n].in);
      EXPECT_EQ(half.considered[n].cost, square.considered[n].cost);
    }
    PamObjects onTriangle = objects;
    swapSearch(objects, matrix);
    swapSearch(onTriangle, triangle);
    EXPECT_EQ(medoidList(onTriangle), medoidList(objects));
    EXPECT_EQ(assignToMedoids(onTriangle, triangle).cluster, assignToMedoids(objects, matrix).cluster);
  }
}

TEST(SetInitialMedoids, RejectsAnythingButTwoDifferentObjects) {
  PamObjects objects = makeObjects();
  for (const auto& pair : {std::pair{0, 0}, std::pair{-1, 2}, std::pair{1, 5}}) {
    EXPECT_THROW(setInitialMedoids(objects, pair.first, pair.second), std::invalid_argument);
  }
  setInitialMedoids(objects, 4, 0);
  EXPECT_EQ(medoidLetters(objects), "AE");
}

}  // namespace
}  // namespace medoids
