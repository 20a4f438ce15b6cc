// Where the brief comes from: the cache while it is today's, else the desktop's own assembly or the
// server. Every failure ends in "no brief", which the page shows as its empty state.
import { assembleBrief } from "./assembleBrief";
import { briefOf, utcDate, type Brief } from "./brief";
import { gatherDesktopAnswers, type BriefCommands } from "./desktopAnswers";
import { reportDropped, reportFailure } from "../../logging";
import { storedJsonValue, writeStoredJson } from "../../storage";

export const kBriefCacheKey = "brief_cache";
export const kBriefCacheDateKey = "brief_cache_date";

export interface BriefStore {
  getMeta(key: string): Promise<string>;
  setMeta(key: string, value: string): Promise<void>;
}

export interface BriefServer {
  today(): Promise<Brief | null>;
  generate(): Promise<Brief | null>;
}

export interface BriefSources {
  isDesktop: boolean;
  store: BriefStore;
  commands: BriefCommands;
  server: BriefServer;
  now: () => Date;
}

async function cachedBrief({ store, now }: BriefSources): Promise<Brief | null> {
  try {
    const [text, date] = await Promise.all([store.getMeta(kBriefCacheKey), store.getMeta(kBriefCacheDateKey)]);
    if (date !== utcDate(now())) return null;
    const cached = storedJsonValue(text, "loadBrief: cachedBrief");
    return cached === undefined ? null : briefOf(cached);
  } catch (error) {
    reportFailure("loadBrief: cachedBrief", error);
    return null;
  }
}

// Not awaited: the brief shows at once, and a failed write only costs the next visit a fetch.
function keep({ store, now }: BriefSources, brief: Brief): void {
  const date = utcDate(now());
  writeStoredJson(store, kBriefCacheKey, brief)
    .then(() => store.setMeta(kBriefCacheDateKey, date))
    .catch(reportDropped("loadBrief: setMeta"));
}

async function assembled(sources: BriefSources): Promise<Brief | null> {
  try {
    return assembleBrief(await gatherDesktopAnswers(sources.commands), sources.now());
  } catch (error) {
    reportFailure("loadBrief: assembled", error);
    return null;
  }
}

async function fetched(sources: BriefSources, ask: () => Promise<Brief | null>): Promise<Brief | null> {
  try {
    return await ask();
  } catch (error) {
    reportFailure("loadBrief: fetched", error);
    return null;
  }
}

function kept(sources: BriefSources, brief: Brief | null): Brief | null {
  if (brief !== null) keep(sources, brief);
  return brief;
}

export async function loadBrief(sources: BriefSources): Promise<Brief | null> {
  const cached = await cachedBrief(sources);
  if (cached !== null) return cached;
  return kept(sources, sources.isDesktop ? await assembled(sources) : await fetched(sources, () => sources.server.today()));
}

export async function generateBrief(sources: BriefSources): Promise<Brief | null> {
  if (sources.isDesktop) {
    await Promise.all([
      sources.store.setMeta(kBriefCacheKey, ""),
      sources.store.setMeta(kBriefCacheDateKey, ""),
    ]).catch(reportDropped("loadBrief: generateBrief"));
    return kept(sources, await assembled(sources));
  }
  const fresh = await fetched(sources, () => sources.server.generate());
  return fresh !== null ? kept(sources, fresh) : loadBrief(sources);
}
