"""References inside a template document, moved when the template is copied into another.

A reference is {"ref": path}, the path counted from the template's root ("." is the root
itself). Copied under the object `prefix` of another document, each path must start there.
"""


def reroot(value, prefix):
    """A copy of value with every reference moved under prefix."""
    if isinstance(value, dict):
        if set(value) == {"ref"} and isinstance(value["ref"], str):
            path = value["ref"]
            return {"ref": prefix if path == "." else prefix + "/" + path}
        return {key: reroot(item, prefix) for key, item in value.items()}
    if isinstance(value, list):
        return [reroot(item, prefix) for item in value]
    return value
