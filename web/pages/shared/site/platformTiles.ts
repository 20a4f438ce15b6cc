// The five platforms Quvo ships on, in the order the site shows them, and where each tile leads.
import type { SiteSettings } from "./siteSettings";

export type PlatformId = "macos" | "windows" | "linux" | "ios" | "android";

/** Product names, the same in every language. */
export const platformNames: Readonly<Record<PlatformId, string>> = {
  macos: "macOS",
  windows: "Windows",
  linux: "Linux",
  ios: "iOS",
  android: "Android",
};

export type TileAction = "download" | "appStore" | "googlePlay" | "comingSoon";

export interface PlatformTile {
  id: PlatformId;
  name: string;
  /** "" for a platform whose address is not published yet. */
  href: string;
  action: TileAction;
}

const installerFiles: Readonly<Partial<Record<PlatformId, string>>> = {
  macos: "Quvo-macos.dmg",
  windows: "Quvo-windows-setup.exe",
  linux: "Quvo-linux.AppImage",
};

function tile(id: PlatformId, href: string, action: TileAction): PlatformTile {
  return { id, name: platformNames[id], href, action: href === "" ? "comingSoon" : action };
}

export function platformTiles(settings: Pick<SiteSettings, "downloadBase" | "appStoreUrl" | "playStoreUrl">): PlatformTile[] {
  const installer = (id: PlatformId) =>
    tile(id, settings.downloadBase === "" ? "" : `${settings.downloadBase}/${installerFiles[id] ?? ""}`, "download");
  return [
    installer("macos"),
    installer("windows"),
    installer("linux"),
    tile("ios", settings.appStoreUrl, "appStore"),
    tile("android", settings.playStoreUrl, "googlePlay"),
  ];
}
