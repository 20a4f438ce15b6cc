// The daily brief record, as the server sends it, the desktop assembles it and the cache keeps it.
import { textOf } from "../shared";
import { isRecord } from "../../decode";

export const highlightTypes = ["calendar", "reminder", "mission", "health", "news"] as const;
export type HighlightType = (typeof highlightTypes)[number];

export interface BriefHighlight {
  type: HighlightType;
  title: string;
  body: string;
  urgent?: boolean;
}

export interface Brief {
  /** The UTC date YYYY-MM-DD it was made for. */
  date: string;
  greeting: string;
  summary: string;
  highlights: BriefHighlight[];
  weatherLine?: string;
}

function isHighlightType(value: unknown): value is HighlightType {
  return (highlightTypes as readonly unknown[]).includes(value);
}

function highlightOf(value: unknown): BriefHighlight | null {
  if (!isRecord(value) || !isHighlightType(value.type)) return null;
  const highlight: BriefHighlight = { type: value.type, title: textOf(value, "title"), body: textOf(value, "body") };
  if (value.urgent === true) highlight.urgent = true;
  return highlight;
}

/** A brief from outside input (the server, the cache), or null when it is not one. */
export function briefOf(value: unknown): Brief | null {
  if (!isRecord(value) || typeof value.summary !== "string") return null;
  const highlights = Array.isArray(value.highlights) ? value.highlights : [];
  const brief: Brief = {
    date: textOf(value, "date"),
    greeting: textOf(value, "greeting"),
    summary: value.summary,
    highlights: highlights.map(highlightOf).filter((h): h is BriefHighlight => h !== null),
  };
  const weatherLine = textOf(value, "weatherLine");
  if (weatherLine !== "") brief.weatherLine = weatherLine;
  return brief;
}

/** The UTC date of a moment, YYYY-MM-DD. */
export function utcDate(now: Date): string {
  return now.toISOString().slice(0, 10);
}
