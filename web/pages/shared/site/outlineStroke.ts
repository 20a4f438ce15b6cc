// How the site's small outline icons are drawn: a thin round stroke in the current text colour.

export const outlineStroke = {
  fill: "none",
  stroke: "currentColor",
  strokeWidth: 1.5,
  strokeLinecap: "round",
  strokeLinejoin: "round",
} as const;
