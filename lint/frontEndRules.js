// The front end's house rules beyond ESLint's own: folder boundaries, reported best-effort work,
// storage through its gateway and questions asked in the page.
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

// The engine's own boxes name the page's address in their title and ignore the app's look and
// keyboard rules: questions and notices go through the dialog piece (web/dialog's useConfirm).
export const systemDialog = {
  selector:
    "CallExpression:matches([callee.name=/^(alert|confirm|prompt)$/], [callee.object.name=/^(window|globalThis|self)$/][callee.property.name=/^(alert|confirm|prompt)$/])",
  message: "Ask in the page with useConfirm from web/dialog, not the engine's alert, confirm or prompt.",
};

// A command string names the shell's service and command once, in its typed wrapper in web/native.
export const rawCommand = {
  selector: "Literal[value=/^plugin:/], TemplateElement[value.raw=/^plugin:/]",
  message: "Call the shell through its typed wrapper in web/native, not a raw command string.",
};

// Dates and numbers follow the chosen UI language, not the engine's, and share one fallback for a date
// that cannot be read: they are written through web/i18n's formatDate and formatNumber.
export const localeFormat = {
  selector:
    "NewExpression[callee.object.name='Intl'][callee.property.name=/^(DateTimeFormat|NumberFormat)$/], CallExpression[callee.property.name=/^toLocale(Date|Time)?String$/]",
  message: "Write dates and numbers with formatDate or formatNumber from web/i18n.",
};
