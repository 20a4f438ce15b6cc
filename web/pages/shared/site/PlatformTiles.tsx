// The grid of platform tiles on the home and download pages: a download link for a desktop installer,
// a store page in a new tab for a phone, and a dimmed, disabled tile where no address is published.
import type { ReactNode } from "react";
import { useTranslator } from "../../../i18n";
import { PlatformIcon } from "./PlatformIcon";
import { platformTiles, type PlatformTile } from "./platformTiles";
import { siteSettings } from "./siteSettings";

const tileClass = "flex w-full flex-col items-start gap-3 rounded-2xl border border-white/10 bg-zinc-950/70 p-5 text-left";

function TileLink({ tile, children }: { tile: PlatformTile; children: ReactNode }) {
  if (tile.action === "comingSoon") {
    return (
      <div className={`${tileClass} opacity-50`} aria-disabled="true">
        {children}
      </div>
    );
  }
  const hover = `${tileClass} transition-colors hover:border-white/30`;
  if (tile.action === "download") {
    return (
      <a href={tile.href} download className={hover}>
        {children}
      </a>
    );
  }
  return (
    <a href={tile.href} target="_blank" rel="noopener noreferrer" className={hover}>
      {children}
    </a>
  );
}

export function PlatformTiles({ tiles = platformTiles(siteSettings) }: { tiles?: readonly PlatformTile[] }) {
  const t = useTranslator("downloads");
  return (
    <ul className="grid w-full grid-cols-2 gap-3 sm:grid-cols-3 lg:grid-cols-5">
      {tiles.map((tile) => (
        <li key={tile.id} className="flex">
          <TileLink tile={tile}>
            <span className="text-white">
              <PlatformIcon id={tile.id} />
            </span>
            <span className="flex flex-col gap-1">
              <span className="text-base font-medium text-white">{tile.name}</span>
              <span className="text-xs text-zinc-400">{t(`requirements.${tile.id}`)}</span>
            </span>
            <span className="mt-auto text-sm text-zinc-200">{t(tile.action)}</span>
          </TileLink>
        </li>
      ))}
    </ul>
  );
}
