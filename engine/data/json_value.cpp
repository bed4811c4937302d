/*
 * Turns JSON text into a tree of Json values, lets callers read it by kind, and writes it back as
 * compact text. The parser's events drive TreeBuilder, which stacks the open containers and moves
 * a finished one into its parent, or into the root when none is open. Typed reads fall back on As,
 * which throws JsonError on a kind that does not fit, while look-ups by key yield null instead.
 * Writing walks the tree recursively and appends to one string.
 */
#include "engine/data/json_value.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/data/text.h"

namespace engine {

namespace {

// Builds the tree from the parser's events, which keeps members in order and bounds the nesting before it costs stack.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json TakeRoot() { return std::move(root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // Numbers from 2^63 up do not fit std::int64_t and are kept as a double, rounded:
        // 18446744073709551615 becomes 18446744073709551616.0.
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return Open(); }
    bool key(string_t& key) override {
        // The member holds null until Add fills it in. A repeated key adds a second member.
        open.back().Members.push_back({std::move(key), {}});
        return true;
    }
    bool end_object() override { return Close(std::move(open.back().Members)); }
    bool start_array(std::size_t /*size*/) override { return Open(); }
    bool end_array() override { return Close(std::move(open.back().Items)); }

    // The parser's own message quotes the text, which may hold a secret.
    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        throw JsonError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    struct Container {
        Json::Array Items;
        Json::Object Members;
    };

    bool Open() {
        // Checked before the push, so 64 containers may be open and the 65th throws. This also
        // bounds JsonWriter's recursion on parsed trees.
        if (open.size() == Json::MaxDepth) throw JsonError("JSON is nested too deeply");
        open.emplace_back();
        return true;
    }

    bool Close(Json container) {
        // The list already lives in the parameter, so nothing is lost here. Without popping first,
        // Add would put the container into itself.
        open.pop_back();
        return Add(std::move(container));
    }

    bool Add(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().Members.empty()) {
            // No members means an array, because in an object key() has pushed a member before its
            // value arrives. In {"a":[1]} the 1 goes to the inner container's Items, then the
            // closed array becomes the value of "a".
            open.back().Items.push_back(std::move(value));
        } else {
            open.back().Members.back().Value = std::move(value);
        }
        return true;
    }

    std::vector<Container> open;
    Json root;
};

}  // namespace

// Writes a whole tree into one string. Texts and fractions are written by the parser's library, as it writes them
// alone.
class JsonWriter {
public:
    // The serializer and the direct appends share one string, so pieces land in call order.
    explicit JsonWriter(std::string& out)
        : out(out),
          scalars(nlohmann::detail::output_adapter<char>(out), ' ', nlohmann::json::error_handler_t::replace) {}

    void Write(const Json& json) {
        std::visit([this](const auto& held) { WriteValue(held); }, json.value);
    }

private:
    void WriteValue(std::nullptr_t) { out += "null"; }
    void WriteValue(bool value) { out += value ? "true" : "false"; }
    void WriteValue(std::int64_t value) { out += fmt::format_int(value).c_str(); }
    // A whole double keeps its fraction, 3.0 giving "3.0", so it parses back as a double. NaN and
    // infinities come out as null.
    void WriteValue(double value) { scalars.dump(nlohmann::json(value), false, false, 0); }
    void WriteValue(const std::string& text) { scalars.dump(nlohmann::json(text), false, false, 0); }
    void WriteValue(const Json::Array& items) {
        out += '[';
        for (const Json& item : items) {
            if (&item != items.data()) out += ',';
            Write(item);
        }
        out += ']';
    }
    void WriteValue(const Json::Object& members) {
        out += '{';
        for (const Json::Member& member : members) {
            if (&member != members.data()) out += ',';
            WriteValue(member.Key);
            out += ':';
            Write(member.Value);
        }
        out += '}';
    }

    std::string& out;
    nlohmann::detail::serializer<nlohmann::json> scalars;
};

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(std::int64_t value) : value(value) {}
// Through its shortest decimal form, so that 0.1f is written as 0.1.
Json::Json(float value) : value(ParseNumber<double>(fmt::to_string(value)).value_or(value)) {}
Json::Json(double value) : value(value) {}
// Without this overload a string literal would pick the bool constructor, as a pointer converts to
// bool by a built-in conversion.
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(std::string_view value) : value(std::string(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(Array value) : value(std::move(value)) {}
Json::Json(Object value) : value(std::move(value)) {}

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    // The result needs no check, since parse errors leave by exception. Text after the first value
    // counts as an error too.
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

Json Json::ParseFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw JsonError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return Parse(text.view());
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::string Json::Dump() const {
    std::string text;
    JsonWriter(text).Write(*this);
    return text;
}

template <class T>
const T& Json::As(std::string_view expected) const {
    // The names follow the order of the variant's alternatives, because index() picks among them.
    // A string read with AsBool has index 4 and gives "expected a boolean, found a string".
    constexpr std::array Kinds = {"null", "a boolean", "a number", "a fraction", "a string", "an array", "an object"};
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JsonError(fmt::format("expected {}, found {}", expected, Kinds.at(value.index())));
}

bool Json::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(value);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(value);
}
bool Json::IsNumber() const {
    return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<double>(value);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(value);
}
bool Json::IsArray() const {
    return std::holds_alternative<Array>(value);
}
bool Json::IsObject() const {
    return std::holds_alternative<Object>(value);
}

bool Json::AsBool() const {
    return As<bool>("a boolean");
}

std::int64_t Json::AsInt64() const {
    const double* real = std::get_if<double>(&value);
    // A double of 3.0 gives 3. One of 3.5, NaN, an infinity or a magnitude of 2^63 or more goes on
    // to As, which throws; the bound also keeps the cast defined.
    if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63) return static_cast<std::int64_t>(*real);
    return As<std::int64_t>("an integer");
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) throw JsonError("the number is out of range");
    return static_cast<int>(number);
}

double Json::AsDouble() const {
    const auto* integer = std::get_if<std::int64_t>(&value);
    return integer ? static_cast<double>(*integer) : As<double>("a number");
}

float Json::AsFloat() const {
    const double number = AsDouble();
    if (std::abs(number) > std::numeric_limits<float>::max()) throw JsonError("the number is out of range");
    return static_cast<float>(number);
}

const std::string& Json::AsString() const {
    return As<std::string>("a string");
}

const Json::Array& Json::Items() const {
    static const Array none;
    return IsNull() ? none : As<Array>("an array");
}

const Json::Object& Json::Members() const {
    static const Object none;
    return IsNull() ? none : As<Object>("an object");
}

const Json* Json::Find(std::string_view key) const {
    const auto* members = std::get_if<Object>(&value);
    if (!members) return nullptr;
    // From the end: of two members with one key the later holds.
    for (auto member = members->rbegin(); member != members->rend(); ++member) {
        if (member->Key == key) return &member->Value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // A shared null lets look-ups chain: in json["a"]["b"] a missing "a" yields null, whose own
    // look-up yields null again.
    static const Json absent;
    const Json* member = Find(key);
    return member ? *member : absent;
}

const Json& Json::operator[](std::size_t index) const {
    if (index >= Items().size()) throw JsonError(fmt::format("the array has no item {}", index));
    return Items()[index];
}

void Json::Set(std::string_view key, Json member) {
    // This must come before the const_cast below: Members() of a null value returns the shared
    // empty list, and the push would alter it for all callers.
    if (IsNull()) value = Object();
    // The later of two equal keys is replaced, in its old position. On a value that is neither
    // null nor an object, Find gives null and Members() throws.
    if (const Json* existing = Find(key)) {
        const_cast<Json&>(*existing) = std::move(member);
    } else {
        const_cast<Object&>(Members()).push_back({std::string(key), std::move(member)});
    }
}

void Json::Append(Json item) {
    if (IsNull()) value = Array();
    const_cast<Array&>(Items()).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Kinds and order count: the integer 1 differs from the double 1.0, and {"a":1,"b":2} from
    // {"b":2,"a":1}.
    return value == other.value;
}

}  // namespace engine
