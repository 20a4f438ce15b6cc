// The update feed in the real app against a loopback server that never ends its answer: the shell
// gives the feed up at its cap and stays small, as the page's check at every start would otherwise
// grow it without end.
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { residentKiB } from "../../bench/processes";
import { expectToHold } from "../drive/holds";
import { launchApp } from "../drive/launchApp";
import type { AppSession } from "../drive/webDriver";

interface EndlessFeed {
  url: string;
  sentBytes(): number;
  close(): Promise<void>;
}

// Spaces are valid JSON whitespace, so only the size tells this feed apart from a real one.
async function startEndlessFeed(): Promise<EndlessFeed> {
  const chunk = Buffer.alloc(64 * 1024, " ");
  let sent = 0;
  const server: Server = createServer((_request, response) => {
    response.writeHead(200, { "content-type": "application/json" });
    const pour = () => {
      while (!response.destroyed && response.write(chunk)) sent += chunk.length;
    };
    response.on("drain", pour);
    pour();
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address() as AddressInfo;
  return {
    url: `http://127.0.0.1:${port}/latest.json`,
    sentBytes: () => sent,
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}

describe("an endless update feed", () => {
  let feed: EndlessFeed;
  let app: AppSession;
  beforeAll(async () => {
    feed = await startEndlessFeed();
    app = await launchApp({ env: { QUVO_UPDATE_FEED: feed.url } });
  });
  afterAll(async () => {
    await app?.stop();
    await feed?.close();
  });

  it("is refused at the 1 MiB cap, and the shell does not grow with it", async () => {
    const shell = app.shellPid();
    const before = residentKiB(shell);
    expect(await app.invoke("plugin:updater|check")).toEqual({
      ok: false,
      error: `the download from ${feed.url} is larger than 1048576 bytes`,
    });
    expect(residentKiB(shell) - before).toBeLessThan(64 * 1024);
    // What the sockets took in before the shell stopped reading, and no more: the feed stays poured
    // into a closed connection.
    const sent = feed.sentBytes();
    await expectToHold(() => feed.sentBytes() - sent < 1024 * 1024, "less than a megabyte more sent", 500);
  });
});
