// The block a page shows where its list would be when there is nothing in it yet.

export interface EmptyStateAction {
  label: string;
  onClick: () => void;
}

export interface EmptyStateProps {
  title: string;
  description?: string;
  action?: EmptyStateAction;
}

export function EmptyState({ title, description, action }: EmptyStateProps) {
  return (
    <div className="mx-auto flex w-full max-w-md flex-col items-center gap-2 rounded-2xl border border-white/10 bg-black px-6 py-10 text-center">
      <h2 className="text-base font-medium text-white">{title}</h2>
      {description ? <p className="text-sm leading-relaxed text-zinc-400">{description}</p> : null}
      {action ? (
        <button
          type="button"
          onClick={action.onClick}
          className="mt-3 rounded-full bg-white px-5 py-2 text-sm font-medium text-black transition-colors hover:bg-zinc-200"
        >
          {action.label}
        </button>
      ) : null}
    </div>
  );
}
