/*
 * Turns records into Values and back, then checks the callbacks, events and ordered map used
 * beside them. RECORD and FIELDS describe each type, and ToValue and FromValue walk that
 * description, a base's fields before its own. Whole gathers many field kinds in one record, and
 * Shape and Disc show that a reference to a base keeps the derived type through copying and
 * reading. The event tests change the handler list, or destroy its owner, in the middle of a call.
 */
namespace {

enum class eMood : int8_t { None = -1, Calm, Merry };
ENUM(eMood, None, Calm, Merry);

struct Part {
    RECORD(Part);
    int count = 7;
};
FIELDS(Part, count);

struct Whole : Part {
    RECORD(Whole, Part);
    int64_t id = 0;
    // The key in the written map is "friend", without the underscore, which is here because friend
    // is a C++ keyword.
    std::string friend_;
    eMood mood = eMood::None;
    std::optional<std::vector<int>> maybe;
    std::vector<Ref<Part>> parts;
    std::array<float, 2> pair{};
    OrderedMap<int, std::string> names;
    std::vector<bool> flags;
    DateTime at;
    Color color;
};
FIELDS(Whole, id, friend_, mood, maybe, parts, pair, names, flags, at, color);

struct Shape : Object {
    RECORD(Shape, Object);
};
FIELDS(Shape);

struct Disc : Shape {
    RECORD(Disc, Shape);
    float radius = 0;
};
FIELDS(Disc, radius);

Value MapOf(const char* key, Value value) {
    Value map;
    map.Set(key, std::move(value));
    return map;
}

} // namespace

TEST(Record, RoundTripsInDeclarationOrder) {
    Whole whole;
    whole.id = INT64_MAX - 1;
    whole.friend_ = "つどい";
    // A list that is present but empty must come back as present, not as an absent optional.
    whole.maybe.emplace();
    whole.parts = {MakeRef<Part>(3), nullptr};
    whole.names[5] = "five";
    whole.flags = {true, false};
    whole.at = DateTime(2020, 2, 29, 4, 0, 0, 500);

    const Value value = ToValue(whole);
    EXPECT_EQ(Strings::Join(value.Keys(), " "), "count id friend mood maybe parts pair names flags at color");
    EXPECT_EQ(value["at"].AsString(), "2020-02-29T04:00:00.5");
    Whole read;
    ASSERT_EQ(FromValue(value, read).Error(), "");
    EXPECT_EQ(ToValue(read), value);
    EXPECT_TRUE(read.maybe && !read.parts[1]);
}

TEST(Record, IgnoresUnknownKeysAndRefusesWrongTypes) {
    Whole whole;
    EXPECT_TRUE(FromValue(MapOf("unknown", 1), whole));
    EXPECT_TRUE(FromValue(MapOf("mood", "Merry"), whole));
    EXPECT_EQ(whole.count, 7);
    EXPECT_EQ(whole.mood, eMood::Merry);

    // Each value misses its field by kind or by range: 1 << 31 is one more than a 32-bit int
    // holds, and 128 one more than the int8_t under eMood. The error must begin with the key, so
    // that the reader knows which field was refused.
    const std::pair<const char*, Value> wrong[] = {
        {"count", "7"}, {"count", int64_t{1} << 31}, {"count", 1.5}, {"mood", 128}, {"parts", 1}, {"friend", 1},
        {"at", "soon"}};
    for (const auto& [key, value] : wrong) {
        EXPECT_THAT(FromValue(MapOf(key, value), whole).Error(), testing::StartsWith(key));
    }
}

TEST(Record, CopiesDeeplyAndKeepsDerivedTypes) {
    const auto disc = MakeRef<Disc>();
    disc->radius = 2;
    const std::vector<Ref<Shape>> shapes = {disc};
    const auto copy = DeepCopy(shapes);
    std::vector<Ref<Shape>> read;
    ASSERT_TRUE(FromValue(ToValue(shapes), read));
    disc->radius = 3;
    EXPECT_EQ(copy[0].As<Disc>()->radius, 2);
    EXPECT_EQ(read[0].As<Disc>()->radius, 2);
}

TEST(Callback, FallsSilentWithItsOwnerAndSurvivesItsOwnRemoval) {
    struct Listener : Tracked {
        Event<int>* event;
        int sum = 0;
        void Once(int amount) {
            event->Remove(Bind(this, &Listener::Once));
            sum += amount;
        }
    };
    Event<int> event;
    Listener stays;
    auto goes = MakeRef<Listener>();
    stays.event = &event;
    event += Bind(&stays, &Listener::Once);
    // This handler drops the last reference to the owner of the next one, which must then be
    // skipped within the same call. The first handler removes itself while it runs, so the second
    // event(2) adds nothing and the sum stays 2.
    event += Unowned([&](int) { goes = nullptr; });
    event += Bind(goes, [](int) { FAIL() << "its owner is gone"; });
    event(2);
    event(2);
    EXPECT_EQ(stays.sum, 2);
    EXPECT_THROW(goes->sum++, std::runtime_error);
}

TEST(Event, ACallRunsTheHandlersItBeganWithThoughTheyChangeOrTheEventGoes) {
    // Run once with a short list and once with six idle handlers in between, so that the result
    // does not depend on the length of the list. Each call works through the handlers it began
    // with: the added one waits for a later call, and the removed one still runs.
    for (const int extra : {0, 6}) {
        auto event = std::make_unique<Event<int>>();
        std::vector<std::string> ran;
        const auto later = Unowned([&](int) { ran.push_back("later"); });
        const auto last = Unowned([&](int) { ran.push_back("last"); });
        *event += Unowned([&](int) {
            ran.push_back("first");
            *event += later;
            event->Remove(last);
        });
        for (int i = 0; i < extra; ++i) {
            *event += Unowned([](int) {});
        }
        *event += last;
        (*event)(1);
        EXPECT_EQ(ran, (std::vector<std::string>{"first", "last"})) << extra;

        ran.clear();
        event->Clear();
        *event += Unowned([&](int) {
            ran.push_back("first");
            event = nullptr;
        });
        *event += later;
        (*event)(1);
        EXPECT_EQ(ran, (std::vector<std::string>{"first", "later"})) << extra;
    }
}

TEST(OrderedMap, WalksInTheOrderOfAddingThroughRemovals) {
    OrderedMap<std::string, int> map;
    // The right side of an assignment is evaluated first, so each key gets the size before it was
    // added: c 0, a 1, b 2, d 3.
    for (const char* key : {"c", "a", "b", "d"})
        map[key] = static_cast<int>(map.size());
    EXPECT_FALSE(map.Add("a", 9));
    EXPECT_TRUE(map.Remove("a"));
    map["a"] = 4;
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"c", "b", "d", "a"}));
    EXPECT_EQ(map.At("d"), 3);
    EXPECT_EQ(map.ValueOr("z", -1), -1);
}
