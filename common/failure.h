#pragma once

// The statement-level failure rule shared by every window.
//
// A failing step (square root of a negative, division by zero, overflow, a failed
// conversion) throws NumericFailure. Handlers that run under the rule wrap each
// statement in attempt(): a failing statement then has no effect and the handler goes
// on with the next one. The test of a conditional goes through holdsOrFailed(): a test that
// fails counts as true, so execution enters the conditional's body.

namespace geo {

struct NumericFailure {};

[[noreturn]] inline void fail() {
    throw NumericFailure{};
}

// Runs one statement; returns false when it failed (and so had no effect).
template <class Statement> bool attempt(Statement&& statement) {
    try {
        statement();
        return true;
    } catch (const NumericFailure&) {
        return false;
    }
}

// Evaluates the test of a conditional; a failing test enters the body.
template <class Test> bool holdsOrFailed(Test&& test) {
    try {
        return static_cast<bool>(test());
    } catch (const NumericFailure&) {
        return true;
    }
}

} // namespace geo
