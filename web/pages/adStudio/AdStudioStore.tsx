// The studio's shared state: the root data, a revalidation that reloads it with every tab's data
// already loaded, and the lazy loads of the tabs.
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { bestEffort } from "../../logging";
import { emptyRoot, type AdStudioRoot } from "./adStudioRecords";
import { loadRoot } from "./loadRoot";

export type StoreState = "loading" | "ready";

type Loader = () => Promise<unknown>;

interface AdStudioStore {
  root: AdStudioRoot;
  state: StoreState;
  hasLoaded: boolean;
  revalidate: () => Promise<void>;
  /** Replaces the root at once (a decision shows before the server has it). */
  patchRoot: (change: (root: AdStudioRoot) => AdStudioRoot) => void;
  lazy: Record<string, unknown>;
  isTracked: (key: string) => boolean;
  /** Loads a tab's data and keeps the loader, so later revalidations reload it with the root. */
  reloadLazy: (key: string, load: Loader) => Promise<void>;
}

const StoreContext = createContext<AdStudioStore | null>(null);

export function AdStudioStoreProvider({ children }: { children: ReactNode }) {
  const [root, setRoot] = useState<AdStudioRoot>(emptyRoot);
  const [state, setState] = useState<StoreState>("loading");
  const [hasLoaded, setHasLoaded] = useState(false);
  const [lazy, setLazy] = useState<Record<string, unknown>>({});
  const loaders = useRef(new Map<string, Loader>());
  const alive = useRef(true);

  const reloadLazy = useCallback(async (key: string, load: Loader) => {
    loaders.current.set(key, load);
    const value = await load();
    if (alive.current) setLazy((current) => ({ ...current, [key]: value }));
  }, []);

  const revalidate = useCallback(async () => {
    setState("loading");
    const [fresh] = await Promise.all([loadRoot(), ...[...loaders.current].map(([key, load]) => reloadLazy(key, load))]);
    if (!alive.current) return;
    setRoot(fresh);
    setHasLoaded(true);
    setState("ready");
  }, [reloadLazy]);

  useEffect(() => {
    alive.current = true;
    bestEffort(revalidate(), "loading the ad studio");
    return () => {
      alive.current = false;
    };
  }, [revalidate]);

  const isTracked = useCallback((key: string) => loaders.current.has(key), []);

  const patchRoot = useCallback((change: (root: AdStudioRoot) => AdStudioRoot) => setRoot(change), []);

  const store = useMemo(
    () => ({ root, state, hasLoaded, revalidate, patchRoot, lazy, isTracked, reloadLazy }),
    [root, state, hasLoaded, revalidate, patchRoot, lazy, isTracked, reloadLazy],
  );
  return <StoreContext.Provider value={store}>{children}</StoreContext.Provider>;
}

export function useAdStudio(): AdStudioStore {
  const store = useContext(StoreContext);
  if (store === null) throw new Error("AdStudio store hooks must be used within <AdStudioStoreProvider>");
  return store;
}

/** A tab's lazily loaded data, `fallback` until it has arrived. */
export function useStudioPart<T>(key: string, load: () => Promise<T>, fallback: T): T {
  const store = useAdStudio();
  const { isTracked, reloadLazy } = store;
  useEffect(() => {
    if (!isTracked(key)) bestEffort(reloadLazy(key, load), `loading the studio's ${key}`);
    // The loader is fixed per key; the key alone decides the load.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key]);
  return key in store.lazy ? (store.lazy[key] as T) : fallback;
}
