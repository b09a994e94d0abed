// Just enough of a JSON reader for the report tool's output in the tests.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zirvan::test {

// Just enough JSON for the report: objects (members kept in order), arrays, integers, strings
// without escapes, true, false and null. Anything else fails the parse.
struct JsonMember;
struct Json {
    enum Type { Object, Array, Integer, String, Bool, Null } type = Integer;
    long long number = 0;
    std::string text;
    // Not std::pair<std::string, Json>: a pair may not be named while Json is incomplete.
    std::vector<JsonMember> members;
    std::vector<Json> items;
};
struct JsonMember {
    std::string name;
    Json value;
};

class JsonParser {
  public:
    explicit JsonParser(const std::string& s) : s_(s) {}
    bool Parse(Json& out) {
        const bool ok = Value(out);
        Blank();
        return ok && i_ == s_.size();
    }

  private:
    void Blank() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) {
            ++i_;
        }
    }
    bool Eat(char c) {
        Blank();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool Text(std::string& out) {
        if (!Eat('"')) {
            return false;
        }
        const std::size_t end = s_.find('"', i_);
        if (end == std::string::npos || s_.find('\\', i_) < end) {
            return false;
        }
        out = s_.substr(i_, end - i_);
        i_ = end + 1;
        return true;
    }
    bool Value(Json& v) {
        Blank();
        if (i_ >= s_.size()) {
            return false;
        }
        if (s_[i_] == '{') {
            v.type = Json::Object;
            ++i_;
            if (Eat('}')) {
                return true;
            }
            do {
                JsonMember member;
                if (!Text(member.name) || !Eat(':') || !Value(member.value)) {
                    return false;
                }
                v.members.push_back(std::move(member));
            } while (Eat(','));
            return Eat('}');
        }
        if (s_[i_] == '[') {
            v.type = Json::Array;
            ++i_;
            if (Eat(']')) {
                return true;
            }
            do {
                v.items.emplace_back();
                if (!Value(v.items.back())) {
                    return false;
                }
            } while (Eat(','));
            return Eat(']');
        }
        if (s_[i_] == '"') {
            v.type = Json::String;
            return Text(v.text);
        }
        for (const char* word : {"true", "false", "null"}) {
            const std::string literal = word;
            if (s_.compare(i_, literal.size(), literal) == 0) {
                i_ += literal.size();
                v.type = literal == "null" ? Json::Null : Json::Bool;
                v.number = literal == "true" ? 1 : 0;
                return true;
            }
        }
        v.type = Json::Integer;
        const std::size_t start = i_;
        if (s_[i_] == '-') {
            ++i_;
        }
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            ++i_;
        }
        if (i_ == start || (i_ == start + 1 && s_[start] == '-')) {
            return false;
        }
        v.number = std::stoll(s_.substr(start, i_ - start));
        return true;
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

}  // namespace zirvan::test
