// The front end's house rules beyond ESLint's own: folder boundaries, reported failures,
// storage through its gateway, questions asked in the page and JSON requests built by the server gateway.
import { folderBoundaries } from "./folderBoundaries.js";
import { noSilentFallback } from "./silentFallback.js";
import { awaitedCalls } from "./awaitedCalls.js";

// One plugin namespace holds the rules written here: folder boundaries, reported failures and the
// calls that are always awaited.
export const houseRules = {
  rules: { ...folderBoundaries.rules, "no-silent-fallback": noSilentFallback, "awaited-calls": awaitedCalls },
};

// A request body made by `made`, whether it is the body itself or wrapped in another call, a
// template or a condition: `body: …`, `const body = …`, `init.body = …`.
function bodyMadeBy(made) {
  return [
    ["Property[key.name='body']", ".value"],
    ["VariableDeclarator[id.name='body']", ".init"],
    ["AssignmentExpression:matches([left.name='body'], [left.property.name='body'])", ".right"],
  ].flatMap(([holder, field]) => [`${holder} > ${made}${field}`, `${holder} > ${field} ${made}`]);
}

// A JSON request written by hand drifts from the gateway's (the type beside the body, the caller's
// headers kept over it): web/api builds the body and its type, so nothing else writes either.
const jsonByHandMessage = "Send JSON through web/api (jsonRequest, apiPost, apiAnswer), which writes the body and its type.";
const contentType = "/^content-type$/i";
const jsonType = "/^application.json/i";
export const jsonRequestByHand = [
  `Property[key.value=${contentType}][value.value=${jsonType}]`,
  `CallExpression[callee.property.name=/^(set|append)$/][arguments.0.value=${contentType}][arguments.1.value=${jsonType}]`,
  `ArrayExpression[elements.length=2][elements.0.value=${contentType}][elements.1.value=${jsonType}]`,
  ...bodyMadeBy("CallExpression[callee.object.name='JSON'][callee.property.name='stringify']"),
].map((selector) => ({ selector, message: jsonByHandMessage }));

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

// Dates, numbers and region names follow the chosen UI language, not the engine's, and share one
// fallback each (a date that cannot be read, an engine without region names): they are written
// through web/i18n's formatDate, formatNumber and regionNamesIn.
export const localeFormat = {
  selector:
    "NewExpression[callee.object.name='Intl'][callee.property.name=/^(DateTimeFormat|NumberFormat|DisplayNames)$/], CallExpression[callee.property.name=/^toLocale(Date|Time)?String$/]",
  message: "Write dates and numbers with formatDate or formatNumber, and region names with regionNamesIn, from web/i18n.",
};
