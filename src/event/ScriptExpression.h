#pragma once

#include "foundation/scripting/IScriptValueStore.h"
#include "event/ScriptValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The evaluator of the scripts' expressions: integers, names of the variables store (resolved to
// their integer texts while tokenizing), parentheses, prefix + - !, and the infix operators
// * / % + - < <= > >= & | == != && || (precedence in ScriptValue::Precedence; operators of equal
// precedence group from the right). A true text (any letter case) is true at once. One instance is
// not re-entrant.
class ScriptExpression {
public:
    static constexpr std::string_view UnresolvedNameLog = "ScriptExpression: no integer for the name ";
    static constexpr std::string_view ExtraCloseLog = "ScriptExpression: unbalanced ')' before an operator.";

    // The value of the text; ScriptEvaluationError when it leaves no single value or an operator
    // refuses its operands. The store may be null.
    ScriptValue Evaluate(std::string_view text, const IScriptValueStore* store);
    // The postfix form of the text, names resolved without a store and constants folded.
    const std::vector<ScriptValue>& Compile(std::string_view text);

    // The token list: an opening parenthesis, the operands and operators, a closing parenthesis.
    const std::vector<ScriptValue>& Tokenize(std::string_view text, const IScriptValueStore* store);
    // The store's integer text of the name, else the name when it is an integer, else 0 (logged).
    static std::string ResolveName(std::string_view name, const IScriptValueStore* store);
    const std::vector<ScriptValue>& ToPostfix(const std::vector<ScriptValue>& tokens);
    ScriptValue EvaluatePostfix(const std::vector<ScriptValue>& postfix);
    void FoldConstants(std::vector<ScriptValue>& postfix);

private:
    void Flush(const IScriptValueStore* store);

    std::vector<ScriptValue> operators_;
    std::vector<ScriptValue> tokens_;
    std::string operand_;
    std::vector<ScriptValue> output_;
};

}  // namespace orvane
