// A caught failure leaves a trace: a catch clause or rejection handler that throws its error away
// must report it (web/logging), throw, or say in a "Not a failure: <why>" comment inside the handler
// why what it caught is an answer rather than a fault (text that is not JSON, an address that does
// not parse). A failure that silently becomes a value is what makes a broken load look like an
// empty list.
const escapePattern = /^\s*Not a failure:\s*\S/;

function hasEscape(sourceCode, node) {
  return [...sourceCode.getCommentsBefore(node), ...sourceCode.getCommentsInside(node)].some((comment) =>
    escapePattern.test(comment.value),
  );
}

// `error.name`, `(error as Error).message` and `error?.code` stand for the caught value itself.
function wholeValue(identifier) {
  let value = identifier;
  for (;;) {
    const parent = value.parent;
    const isSameValue =
      (parent.type === "MemberExpression" && parent.object === value) ||
      parent.type === "ChainExpression" ||
      parent.type === "TSAsExpression" ||
      parent.type === "TSNonNullExpression";
    if (!isSameValue) return value;
    value = parent;
  }
}

const testingOperators = new Set(["typeof", "!", "instanceof", "in", "===", "!==", "==", "!="]);

// The outermost test built on the value (`error instanceof ApiError && error.status === 404`).
function outermostTest(value) {
  let test = value;
  for (;;) {
    const parent = test.parent;
    const isTest =
      parent.type === "LogicalExpression" ||
      ((parent.type === "UnaryExpression" || parent.type === "BinaryExpression") && testingOperators.has(parent.operator));
    if (!isTest) return test;
    test = parent;
  }
}

// A reference that carries nothing: `void error`, a statement of its own, or the test of a choice
// whose two answers are the same (`e instanceof Error ? null : null`).
function isThrownAway(sourceCode, reference) {
  const value = wholeValue(reference.identifier);
  if (value.parent.type === "UnaryExpression" && value.parent.operator === "void") return true;
  const test = outermostTest(value);
  const parent = test.parent;
  if (parent.type === "ExpressionStatement") return true;
  return (
    parent.type === "ConditionalExpression" &&
    parent.test === test &&
    sourceCode.getText(parent.consequent) === sourceCode.getText(parent.alternate)
  );
}

// The caught value reaches something: a call, a throw, an answer, a variable, a choice between two
// different answers.
function usesCaught(sourceCode, node) {
  return sourceCode
    .getDeclaredVariables(node)
    .some((variable) => variable.references.some((reference) => !isThrownAway(sourceCode, reference)));
}

// A throw in the handler's own body (not in a function it defines) passes the failure on.
function throwsOn(node) {
  if (node === null || typeof node !== "object") return false;
  if (node.type === "ThrowStatement") return true;
  if (node.type === "FunctionDeclaration" || node.type === "FunctionExpression" || node.type === "ArrowFunctionExpression") return false;
  return Object.entries(node).some(
    ([key, value]) => key !== "parent" && (Array.isArray(value) ? value.some(throwsOn) : throwsOn(value)),
  );
}

function isFunction(node) {
  return node?.type === "ArrowFunctionExpression" || node?.type === "FunctionExpression";
}

// The rejection handler of `.catch(handler)` or `.then(onValue, handler)`.
function rejectionHandler(call) {
  const callee = call.callee;
  if (callee.type !== "MemberExpression" || callee.property.type !== "Identifier") return null;
  if (callee.property.name === "catch") return call.arguments[0] ?? null;
  if (callee.property.name === "then") return call.arguments[1] ?? null;
  return null;
}

// A handler named in the call (`.catch(toNothing)`) is judged by the function it names, when that
// function is written in this file.
function namedHandler(sourceCode, call, handler) {
  if (handler?.type !== "Identifier") return handler;
  let scope = sourceCode.getScope(call);
  while (scope) {
    const variable = scope.set.get(handler.name);
    if (variable) {
      const definition = variable.defs[0]?.node;
      if (definition?.type === "FunctionDeclaration") return definition;
      if (definition?.type === "VariableDeclarator" && variable.defs[0].parent.kind === "const") return definition.init;
      return null;
    }
    scope = scope.upper;
  }
  return null;
}

export const noSilentFallback = {
  meta: {
    type: "problem",
    messages: {
      silent:
        "This catch drops the failure without a word: report it through web/logging (bestEffort, reportDropped, reportFailure), show it, or say why it is no failure in a \"Not a failure: …\" comment.",
    },
    schema: [],
  },
  create(context) {
    const sourceCode = context.sourceCode;
    return {
      CatchClause(node) {
        if (usesCaught(sourceCode, node) || throwsOn(node.body) || hasEscape(sourceCode, node.body)) return;
        context.report({ node, messageId: "silent" });
      },
      CallExpression(node) {
        const named = rejectionHandler(node);
        const handler = namedHandler(sourceCode, node, named);
        if (!isFunction(handler) && handler?.type !== "FunctionDeclaration") return;
        if (usesCaught(sourceCode, handler) || throwsOn(handler.body) || hasEscape(sourceCode, handler)) return;
        context.report({ node: named, messageId: "silent" });
      },
    };
  },
};
