#!/usr/bin/env python3
"""The function length checker on small sources: which braces open a function, where each one
starts and ends, and the message and exit status at the limit."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import function_length  # noqa: E402

SAMPLE = r'''#include "x.h"
#define OPEN {
namespace quillmere {
namespace {
const char* kBraces = "{{{";  // {
const int kTable[] = {1, 2, {3}};
int Free(int a) {
    char c = '{';
    int big = 1'000'000;
    const char* raw = R"json({ "a": { } })json";
    /* } */
    auto inner = [](int x) { return x; };
    return c + big + inner(a);
}
}  // namespace

struct Box : Base {
public:
    Box(int a) : b_(a), a_{a} {
    }
    bool operator()(int x) const {
        return x == a_;
    }
    template <typename T>
    T Get() const noexcept { return T{}; }
    int a_, b_;
};

auto kLambda = [](int x) {
    return x;
};

std::string Box::Name(std::string_view a = "(") const -> std::string
{
    if (a.empty()) {
        return "}";
    }
    return {};
}
}  // namespace quillmere
'''


class FunctionLength(unittest.TestCase):
    def test_each_function_is_found_with_its_first_and_last_line(self):
        self.assertEqual(function_length.functions(SAMPLE), [
            ("Free", 7, 14),
            ("Box", 19, 20),
            ("operator()", 21, 23),
            ("Get", 25, 25),
            ("kLambda", 29, 31),
            ("Box::Name", 33, 39),
        ])

    def test_the_limit_is_inclusive_and_the_message_names_file_line_and_function(self):
        with tempfile.TemporaryDirectory() as tmp:
            for body, expect_code in ((148, 0), (149, 1)):
                with self.subTest(lines=body + 2):
                    path = os.path.join(tmp, "Long.cpp")
                    with open(path, "w") as f:
                        f.write("// a long one\nvoid Long() {\n" + "    Step();\n" * body + "}\n")
                    done = subprocess.run([sys.executable, os.path.join(HERE, "function_length.py"), path],
                                          capture_output=True, text=True)
                    self.assertEqual(done.returncode, expect_code, done.stdout)
                    if expect_code:
                        self.assertIn(f"{path}:2:Long: 151 lines (at most 150)", done.stdout)


if __name__ == "__main__":
    unittest.main()
