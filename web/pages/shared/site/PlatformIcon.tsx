// Simple outline marks for the five platforms, drawn in the current text colour.
import { outlineStroke } from "./outlineStroke";
import type { PlatformId } from "./platformTiles";

function shapes(id: PlatformId) {
  switch (id) {
    case "macos":
      return (
        <>
          <rect x="3" y="4" width="18" height="12" rx="2" />
          <path d="M8 20h8M12 16v4" />
        </>
      );
    case "windows":
      return <path d="M3 5.5 10.5 4.5v7H3zM13 4.2 21 3v8.5h-8zM3 13h7.5v7L3 19zM13 13h8v8l-8-1.2z" />;
    case "linux":
      return (
        <>
          <rect x="3" y="4" width="18" height="16" rx="2" />
          <path d="m7 9 3 3-3 3M12 15h5" />
        </>
      );
    case "ios":
      return (
        <>
          <rect x="7" y="2.5" width="10" height="19" rx="2.5" />
          <path d="M11 18.5h2" />
        </>
      );
    case "android":
      return (
        <>
          <rect x="5" y="9" width="14" height="10" rx="2" />
          <path d="M5 9a7 5 0 0 1 14 0M8 5 6.5 3M16 5l1.5-2" />
          <circle cx="9.5" cy="12" r="0.5" />
          <circle cx="14.5" cy="12" r="0.5" />
        </>
      );
  }
}

export function PlatformIcon({ id }: { id: PlatformId }) {
  return (
    <svg viewBox="0 0 24 24" className="size-7" aria-hidden="true" {...outlineStroke}>
      {shapes(id)}
    </svg>
  );
}
