// The assistant's tools that need no account: shown on the connections page, never connected.

/** Each tool's texts are its key + "Name" and its key + "Desc" in the "connect" texts. */
export const builtInTools: readonly string[] = [
  "toolWebSearch",
  "toolFetchUrl",
  "toolYouTube",
  "toolWikipedia",
  "toolStocks",
  "toolReddit",
  "toolHN",
  "toolWeather",
  "toolTranslation",
  "toolMeetingPrep",
  "toolGithubPublic",
];
