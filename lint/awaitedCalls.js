// A promise whose order matters is awaited where it is made. A function says so with an `@awaited`
// tag in its documentation, and every call of it must then be awaited (or returned, which hands the
// wait to the caller). Nothing else catches a dropped `await` on such a call: with a `.catch`
// attached, no-floating-promises takes the promise as handled, and the work still happens, only
// later than what follows it assumes.
const kTag = "awaited";
const passThroughMethods = new Set(["catch", "then", "finally"]);

// The expression that decides what becomes of the call's promise: the call itself, or the last of
// the `.catch(…)`, `.then(…)` and `.finally(…)` chained to it.
function outermost(call) {
  let node = call;
  for (;;) {
    const parent = node.parent;
    if (parent.type === "ChainExpression" || parent.type === "TSAsExpression" || parent.type === "TSNonNullExpression") {
      node = parent;
      continue;
    }
    const chained =
      parent.type === "MemberExpression" &&
      parent.object === node &&
      !parent.computed &&
      passThroughMethods.has(parent.property.name) &&
      parent.parent.type === "CallExpression" &&
      parent.parent.callee === parent;
    if (!chained) return node;
    node = parent.parent;
  }
}

function isWaitedFor(call) {
  const parent = outermost(call).parent;
  return parent.type === "AwaitExpression" || parent.type === "ReturnStatement" || parent.type === "ArrowFunctionExpression";
}

export const awaitedCalls = {
  meta: {
    type: "problem",
    messages: {
      unawaited: "Await {{name}}: its documentation says what follows it relies on it having finished.",
    },
    schema: [],
  },
  create(context) {
    const services = context.sourceCode.parserServices;
    if (!services?.program) return {};
    const checker = services.program.getTypeChecker();
    return {
      CallExpression(call) {
        if (isWaitedFor(call)) return;
        const signature = checker.getResolvedSignature(services.esTreeNodeToTSNodeMap.get(call));
        if (!signature?.getJsDocTags().some((tag) => tag.name === kTag)) return;
        context.report({ node: call, messageId: "unawaited", data: { name: context.sourceCode.getText(call.callee) } });
      },
    };
  },
};
