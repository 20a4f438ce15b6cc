// The front end's house rules beyond ESLint's own: folder boundaries, reported best-effort work and
// storage through its gateway.
export { folderBoundaries } from "./folderBoundaries.js";

// A promise whose failure nobody waits for goes through bestEffort (web/logging), which reports it.
export const silentCatch = {
  selector:
    "CallExpression[callee.property.name='catch'] > ArrowFunctionExpression.arguments:matches([body.type='Identifier'][body.name='undefined'], [body.type='BlockStatement'][body.body.length=0])",
  message: "Hand the promise to bestEffort from web/logging, which reports what it drops.",
};
export const directStorage = {
  selector: "Identifier[name=/^(local|session)Storage$/]",
  message: "Keep values through web/storage.",
};
