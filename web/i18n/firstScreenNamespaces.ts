// The namespaces of what every first screen shows (the shell, its header and menu, the talk screen and
// the guide): they come with the first load. Every other namespace arrives with the first page that
// needs it; a namespace missing here costs that screen a short wait, never a text in another language.
export const firstScreenNamespaces: readonly string[] = [
  "appError",
  "dropdown",
  "help",
  "keyboardShortcuts",
  "localModels",
  "nav",
  "notFound",
  "sessionEnded",
  "storeReset",
  "talk",
  "walkthrough",
];
