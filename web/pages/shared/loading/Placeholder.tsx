// A grey block that stands where content will appear while it loads.

export function Placeholder({ className = "h-16" }: { className?: string }) {
  return <div aria-hidden="true" className={`animate-pulse rounded-2xl bg-white/5 ${className}`} />;
}
