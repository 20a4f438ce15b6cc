// The site's platform tiles and structured data: a tile leads only where an address is published.
import { cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { platformTiles } from "./platformTiles";
import { PlatformTiles } from "./PlatformTiles";
import { jsonLdText } from "./SiteHead";

afterEach(cleanup);

const unpublished = { downloadBase: "", appStoreUrl: "", playStoreUrl: "" };
const published = {
  downloadBase: "https://downloads.example.com/latest",
  appStoreUrl: "https://apps.example.com/quvo",
  playStoreUrl: "https://play.example.com/quvo",
};

describe("platform tiles", () => {
  it("lead to the three installers and the two store pages where they are published", () => {
    render(<PlatformTiles tiles={platformTiles(published)} />);
    const links = screen.getAllByRole("link");
    expect(links.map((link) => [link.textContent, link.getAttribute("href")])).toEqual([
      ["macOSApple Silicon · macOS 11+Download →", "https://downloads.example.com/latest/Quvo-macos.dmg"],
      ["WindowsWindows 10/11 · 64-bitDownload →", "https://downloads.example.com/latest/Quvo-windows-setup.exe"],
      ["LinuxAppImage · x86-64Download →", "https://downloads.example.com/latest/Quvo-linux.AppImage"],
      ["iOSiPhone & iPadApp Store →", "https://apps.example.com/quvo"],
      ["AndroidPhone & tabletGoogle Play →", "https://play.example.com/quvo"],
    ]);
    for (const installer of links.slice(0, 3)) expect(installer.hasAttribute("download")).toBe(true);
    for (const store of links.slice(3)) {
      expect(store.getAttribute("target")).toBe("_blank");
      expect(store.getAttribute("rel")).toContain("noreferrer");
    }
  });

  it('are dimmed, disabled and read "Coming soon" where no address is published', () => {
    render(<PlatformTiles tiles={platformTiles({ ...published, downloadBase: "", playStoreUrl: "" })} />);
    expect(screen.getAllByRole("link").map((link) => link.textContent)).toEqual(["iOSiPhone & iPadApp Store →"]);
    const soon = screen.getAllByText("Coming soon").map((label) => label.parentElement);
    expect(soon).toHaveLength(4);
    for (const tile of soon) {
      expect(tile?.getAttribute("aria-disabled")).toBe("true");
      expect(tile?.className).toContain("opacity-50");
    }
    expect(platformTiles(unpublished).map((tile) => tile.action)).toEqual(Array(5).fill("comingSoon"));
  });
});

it("writes a structured-data record that no text inside can close its script element", () => {
  const text = jsonLdText({ name: "</script><script>alert(1)</script>" });
  expect(text).not.toContain("<");
  expect(JSON.parse(text)).toEqual({ name: "</script><script>alert(1)</script>" });
});
