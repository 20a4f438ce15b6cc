// Small outline icons for the tools page, one per tool.
import type { ReactNode } from "react";
import { outlineStroke } from "../shared";

const paths: Readonly<Record<string, ReactNode>> = {
  memorySearch: <path d="M10.5 17a6.5 6.5 0 1 0 0-13 6.5 6.5 0 0 0 0 13zM15.5 15.5 20 20" />,
  calendar: <path d="M4 6h16v14H4zM4 10h16M8 3v4M16 3v4" />,
  webSearch: <path d="M12 21a9 9 0 1 0 0-18 9 9 0 0 0 0 18zM3 12h18M12 3c2.5 2.5 3.5 5.5 3.5 9s-1 6.5-3.5 9c-2.5-2.5-3.5-5.5-3.5-9s1-6.5 3.5-9z" />,
  documents: <path d="M6 3h8l4 4v14H6zM14 3v4h4M9 12h6M9 16h6" />,
  email: <path d="M3 6h18v12H3zM3 6l9 7 9-7" />,
  meetingPrep: <path d="M9 4h6v3H9zM6 5.5h3M15 5.5h3v15H6v-15M9 12l2 2 4-4" />,
  camera: <path d="M4 8h3l2-2.5h6L17 8h3v11H4zM12 16.5a3.5 3.5 0 1 0 0-7 3.5 3.5 0 0 0 0 7z" />,
  fileAnalysis: <path d="M6 3h8l4 4v14H6zM9 17v-3M12 17v-6M15 17v-4" />,
  fetchUrl: <path d="M10 14a4 4 0 0 0 5.7 0l3-3a4 4 0 0 0-5.7-5.7l-1 1M14 10a4 4 0 0 0-5.7 0l-3 3a4 4 0 0 0 5.7 5.7l1-1" />,
  youtube: <path d="M3 7.5c0-1.5 1-2.5 2.5-2.5h13C20 5 21 6 21 7.5v9c0 1.5-1 2.5-2.5 2.5h-13C4 19 3 18 3 16.5zM10 9v6l5-3z" />,
  weather: <path d="M7 18h10a4 4 0 0 0 0-8 5.5 5.5 0 0 0-10.6 1.5A3.3 3.3 0 0 0 7 18z" />,
  stocks: <path d="M3 20h18M4 16l5-5 4 3 7-8M15 6h5v5" />,
  wikipedia: <path d="M4 5h16v14H4zM8 9l2 6 2-4 2 4 2-6" />,
  translation: <path d="M4 5h8M8 3v2M5.5 5c.5 3 2.5 5.5 5.5 7M10.5 5c-.5 3-2.5 5.5-5.5 7M13 21l4-9 4 9M14.3 18h5.4" />,
  reddit: <path d="M12 20c4.4 0 8-2.5 8-5.5S16.4 9 12 9s-8 2.5-8 5.5S7.6 20 12 20zM12 9l1.5-5 4 1M9 14h.01M15 14h.01M9.5 17c1.5 1 3.5 1 5 0" />,
  hackerNews: <path d="M4 4h16v16H4zM8 8l4 5 4-5M12 13v4" />,
  location: <path d="M12 21s7-6 7-11.5a7 7 0 0 0-14 0C5 15 12 21 12 21zM12 12a2.5 2.5 0 1 0 0-5 2.5 2.5 0 0 0 0 5z" />,
  clipboard: <path d="M9 4h6v3H9zM6 5.5h3M15 5.5h3v15H6v-15" />,
  meetingNotes: <path d="M9 3h6v9a3 3 0 0 1-6 0zM5.5 11a6.5 6.5 0 0 0 13 0M12 17.5V21" />,
  screenAwareness: <path d="M3 4h18v12H3zM8 20h8M12 16v4M9 10a3 3 0 0 1 6 0" />,
};

export function ToolIcon({ tool }: { tool: string }) {
  return (
    <svg viewBox="0 0 24 24" className="size-6 shrink-0 text-white" aria-hidden="true" {...outlineStroke}>
      {paths[tool] ?? null}
    </svg>
  );
}
