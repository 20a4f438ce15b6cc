// The frame of the three list dashboards: heading with count, the page's reload timer, and the
// loading, failure and empty states around the table.
import type { ReactNode } from "react";
import { ReloadTimer, type Load } from "../shared";
import { AdminHeading } from "./AdminHeading";
import { EmptyPanel, ErrorPanel, LoadingRows } from "./LoadPanels";

export interface ListPageProps<T> {
  title: string;
  note?: string;
  load: Load<T[]>;
  reloadMs: number;
  empty: string;
  failed: string;
  children: (rows: T[]) => ReactNode;
}

export function ListPage<T>({ title, note, load, reloadMs, empty, failed, children }: ListPageProps<T>) {
  return (
    <div className="flex flex-col gap-6">
      <ReloadTimer ms={reloadMs} />
      <AdminHeading title={title} note={note} count={load.kind === "ready" ? load.value.length : undefined} />
      {load.kind === "loading" ? (
        <LoadingRows />
      ) : load.kind === "failed" ? (
        <ErrorPanel message={failed} />
      ) : load.value.length === 0 ? (
        <EmptyPanel message={empty} />
      ) : (
        children(load.value)
      )}
    </div>
  );
}
