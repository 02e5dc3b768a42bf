/*
 * Turns an expression text into one value in three passes: Tokenize cuts it into operands and
 * operators, ToPostfix reorders them by precedence, and EvaluatePostfix runs the result on a value
 * stack. Evaluate and Compile chain these passes through shared member lists, so a returned list
 * holds only until the next call that refills it. Variables are replaced by their integers in the
 * first pass, and the later passes do not consult the store.
 */
#include "event/ScriptExpression.h"

#include "foundation/core/text/ParseUtil.h"
#include "foundation/core/text/TextUtil.h"

#include "engine/core/Debug.h"

namespace orvane {

namespace {

bool IsInteger(std::string_view text) {
    std::int32_t value = 0;
    return ParseUtil::TryParseInt(text, value, 0);
}

// Operands run out when the text lacks one: for "1 +" the first Pop takes the 1 and the second
// throws.
ScriptValue Pop(std::vector<ScriptValue>& stack) {
    if (stack.empty()) throw ScriptEvaluationError("ScriptExpression: an operator has no operand.");
    ScriptValue value = std::move(stack.back());
    stack.pop_back();
    return value;
}

}  // namespace

ScriptValue ScriptExpression::Evaluate(std::string_view text, const IScriptValueStore* store) {
    // Without this shortcut the word would be looked up as a name and, with no integer stored for
    // it, become 0.
    if (TextUtil::EqualsIgnoreCase(TextUtil::TrimAscii(text), "true")) return ScriptValue(true);
    tokens_.clear();
    Tokenize(text, store);
    ToPostfix(tokens_);
    return EvaluatePostfix(output_);
}

const std::vector<ScriptValue>& ScriptExpression::Compile(std::string_view text) {
    tokens_.clear();
    Tokenize(text, nullptr);
    ToPostfix(tokens_);
    FoldConstants(output_);
    return output_;
}

void ScriptExpression::Flush(const IScriptValueStore* store) {
    tokens_.push_back(ScriptValue::ParseLiteral(ResolveName(operand_, store)));
}

const std::vector<ScriptValue>& ScriptExpression::Tokenize(std::string_view text, const IScriptValueStore* store) {
    operand_.clear();
    tokens_.clear();
    tokens_.push_back(ScriptValue::FromToken(ScriptValue::Open));
    text = TextUtil::TrimAscii(text);
    // Tells a sign from an infix operator: a + or - with no operand before it becomes Plus or
    // Minus. In "2*-3" the * clears the flag, so the - is a sign.
    bool operandSeen = false;
    bool inQuotes = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (inQuotes) {
            // Quoted characters go in unchanged, so a name may hold blanks, commas or operator
            // signs.
            if (c == '"') inQuotes = false;
            else operand_ += c;
            ++i;
            continue;
        }
        if (c == '"') {
            inQuotes = true;
            ++i;
            continue;
        }
        if (c == ',') {
            if (!operand_.empty()) {
                Flush(store);
                operandSeen = true;
            }
            operand_.clear();
            ++i;
            continue;
        }
        auto [op, length] = ScriptValue::ReadOperator(text, i);
        if (length > 0) {
            if (!operand_.empty()) {
                Flush(store);
                operandSeen = true;
            }
            if (!operandSeen && (op.IsToken(ScriptValue::Add) || op.IsToken(ScriptValue::Subtract))) {
                tokens_.push_back(ScriptValue::FromToken(op.IsToken(ScriptValue::Add) ? ScriptValue::Plus
                                                                                       : ScriptValue::Minus));
                operandSeen = true;
            } else {
                const bool parenthesis = op.Class() == ScriptValue::Parenthesis;
                tokens_.push_back(std::move(op));
                // A parenthesis leaves the flag alone: in "(4)-1" the 4 has set it, so the - is
                // infix.
                if (!parenthesis) operandSeen = false;
            }
            operand_.clear();
            i += length;
            continue;
        }
        // Blanks outside quotes vanish without ending an operand, so "1 2" reads as 12.
        if (c != ' ' && c != '\t') operand_ += c;
        ++i;
    }
    if (!operand_.empty()) Flush(store);
    tokens_.push_back(ScriptValue::FromToken(ScriptValue::Close));
    return tokens_;
}

std::string ScriptExpression::ResolveName(std::string_view name, const IScriptValueStore* store) {
    std::string stored;
    // The store is asked first, so a variable wins over a literal spelled the same.
    if (store != nullptr && store->TryGetValue(name, stored) && IsInteger(stored)) return stored;
    if (IsInteger(name)) return std::string(name);
    engine::Debug::LogWarning(std::string(UnresolvedNameLog) + std::string(name));
    return "0";
}

const std::vector<ScriptValue>& ScriptExpression::ToPostfix(const std::vector<ScriptValue>& tokens) {
    // The tokens may be this evaluator's own list, which nothing here changes.
    output_.clear();
    operators_.clear();
    for (const ScriptValue& token : tokens) {
        if (token.IsToken(ScriptValue::Open)) {
            operators_.push_back(token);
        } else if (token.IsToken(ScriptValue::Close)) {
            while (!operators_.empty() && !operators_.back().IsToken(ScriptValue::Open)) {
                output_.push_back(operators_.back());
                operators_.pop_back();
            }
            if (!operators_.empty()) operators_.pop_back();
        } else if (const auto kind = token.Class();
                   kind == ScriptValue::Infix || kind == ScriptValue::Prefix || kind == ScriptValue::Assignment) {
            const std::int32_t precedence = ScriptValue::Precedence(token);
            // A smaller number binds tighter. The strict < leaves an equal operator on the stack,
            // so 10 - 3 - 2 becomes 10 3 2 - - and gives 10 - (3 - 2) = 9.
            while (!operators_.empty() && !operators_.back().IsToken(ScriptValue::Open) &&
                   ScriptValue::Precedence(operators_.back()) < precedence) {
                output_.push_back(operators_.back());
                operators_.pop_back();
            }
            // With a list from Tokenize, the stack is empty here once a surplus ')' has removed
            // the outer parenthesis. In "1)+2" the + is logged and dropped, which leaves two
            // values for EvaluatePostfix to refuse.
            if (operators_.empty()) {
                engine::Debug::LogError(std::string(ExtraCloseLog));
                continue;
            }
            operators_.push_back(token);
        } else {
            output_.push_back(token);
        }
    }
    return output_;
}

ScriptValue ScriptExpression::EvaluatePostfix(const std::vector<ScriptValue>& postfix) {
    if (postfix.size() == 1) return postfix.front();
    std::vector<ScriptValue> values;
    for (const ScriptValue& token : postfix) {
        if (token.IsValue()) {
            values.push_back(token);
            continue;
        }
        switch (token.Class()) {
            case ScriptValue::Infix: {
                // The right operand was pushed last and so comes off first; swapping the two lines
                // would turn 7 - 2 into 2 - 7.
                const ScriptValue right = Pop(values);
                const ScriptValue left = Pop(values);
                values.push_back(ScriptValue::ApplyInfix(token, left, right));
                break;
            }
            case ScriptValue::Prefix: {
                const ScriptValue operand = Pop(values);
                values.push_back(ScriptValue::ApplyPrefix(token, operand));
                break;
            }
            case ScriptValue::Assignment: {
                const ScriptValue right = Pop(values);
                const ScriptValue left = Pop(values);
                values.push_back(ScriptValue::ApplyAssignment(token, left, right));
                break;
            }
            default: break;
        }
    }
    // An empty text or "()" leaves nothing and yields the None value.
    if (values.empty()) return ScriptValue();
    if (values.size() > 1) throw ScriptEvaluationError("ScriptExpression: more than one value is left.");
    return values.front();
}

void ScriptExpression::FoldConstants(std::vector<ScriptValue>& postfix) {
    if (postfix.size() == 1) return;
    // Evaluated before the list is cleared, so a thrown error leaves it as it was. A None result
    // empties the list.
    ScriptValue result = EvaluatePostfix(postfix);
    postfix.clear();
    if (!result.IsNone()) postfix.push_back(std::move(result));
}

}  // namespace orvane
