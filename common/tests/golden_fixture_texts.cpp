// Console text of the golden-runner fixture, stored as GBK bytes.
extern const char kFixtureGreeting[];
const char kFixtureGreeting[] = "你好";
extern const char kFixtureLabel[];
const char kFixtureLabel[] = "数据 ";
