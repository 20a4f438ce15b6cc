// "/admin/shapes": the orb's shape catalogue and the user shapes not yet promoted into it.
import { useTranslator } from "../../../i18n";
import { readShapeCatalog, type Shape } from "../records";
import { AdminHeading, SectionTitle } from "../AdminHeading";
import { EmptyPanel, ErrorPanel, LoadingRows } from "../LoadPanels";
import { ShapeCard } from "./ShapeCard";
import { useAdminData } from "../useAdminData";

function ShapeSection({ title, shapes }: { title: string; shapes: readonly Shape[] }) {
  if (shapes.length === 0) return null;
  return (
    <section className="flex flex-col gap-3">
      <SectionTitle title={title} note={String(shapes.length)} />
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-3">
        {shapes.map((shape) => (
          <ShapeCard key={shape.name} shape={shape} />
        ))}
      </div>
    </section>
  );
}

export function ShapesPage() {
  const t = useTranslator("adminShapes");
  const catalog = useAdminData("/api/admin/shapes/catalog", readShapeCatalog);
  const ready = catalog.kind === "ready" ? catalog.value : null;
  const total = ready ? ready.globals.length + ready.userOnly.length : undefined;
  return (
    <div className="flex flex-col gap-6">
      <AdminHeading title={t("title")} count={total}>
        {ready && ready.userOnly.length > 0 ? (
          <span className="text-xs text-zinc-500">{t("split", { globals: ready.globals.length, userOnly: ready.userOnly.length })}</span>
        ) : null}
      </AdminHeading>
      {catalog.kind === "loading" ? (
        <LoadingRows />
      ) : catalog.kind === "failed" ? (
        <ErrorPanel message={t("failed")} />
      ) : total === 0 ? (
        <EmptyPanel message={t("empty")} />
      ) : (
        <>
          <ShapeSection title={t("globals")} shapes={catalog.value.globals} />
          <ShapeSection title={t("userOnly")} shapes={catalog.value.userOnly} />
        </>
      )}
    </div>
  );
}
