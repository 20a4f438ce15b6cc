// The front end's house rules beyond ESLint's own: folder boundaries, reported failures,
// storage through its gateway and questions asked in the page.
import { folderBoundaries } from "./folderBoundaries.js";
import { noSilentFallback } from "./silentFallback.js";

// One plugin namespace holds the rules written here: folder boundaries and reported failures.
export const houseRules = { rules: { ...folderBoundaries.rules, "no-silent-fallback": noSilentFallback } };

export const directStorage = {
  selector: "Identifier[name=/^(local|session)Storage$/]",
  message: "Keep values through web/storage.",
};

// The engine's own boxes name the page's address in their title and ignore the app's look and
// keyboard rules: questions and notices go through the dialog piece (web/dialog's useConfirm).
export const systemDialog = {
  selector:
    "CallExpression:matches([callee.name=/^(alert|confirm|prompt)$/], [callee.object.name=/^(window|globalThis|self)$/][callee.property.name=/^(alert|confirm|prompt)$/])",
  message: "Ask in the page with useConfirm from web/dialog, not the engine's alert, confirm or prompt.",
};
