#pragma once

#include "engine/serialization/FormatError.h"
#include "engine/serialization/GraphReader.h"
#include "engine/serialization/GraphWriter.h"
#include "engine/serialization/ObjectDecoder.h"
#include "engine/serialization/ObjectEncoder.h"

// Structs to and from MS-NRBF streams. This is the only header that a user of the folder includes.

namespace engine::nrbf {

/// Reads the stream at the front of `input`, whose root must be a T, and leaves `input` at the first byte after it.
template <StoredClass T>
Result<T> Read(std::span<const std::byte>& input) {
    return CatchFormatError([&] {
        const Graph graph = GraphReader::Read(input);
        return ObjectDecoder::Decode<T>(graph, graph.root);
    });
}

/// As Read, for a stream whose root is the core library's generic list of T.
template <StoredClass T>
Result<std::vector<T>> ReadList(std::span<const std::byte>& input) {
    return CatchFormatError([&] {
        const Graph graph = GraphReader::Read(input);
        std::vector<T> list;
        for (const NodeId element : ObjectDecoder::DecodeList(graph, graph.root))
            list.push_back(ObjectDecoder::Decode<T>(graph, element));
        return list;
    });
}

/// Gives one whole stream, in which the classes belong to the named library. It fails only for a text that is too long.
template <StoredClass T>
Result<Bytes> Write(const T& root, std::string_view libraryName) {
    Graph graph;
    graph.root = ObjectEncoder::Encode(graph, root);
    return CatchFormatError([&] { return GraphWriter::Write(graph, libraryName); });
}

/// As Write, with the core library's generic list as the root.
template <StoredClass T>
Result<Bytes> WriteList(const std::vector<T>& list, std::string_view libraryName) {
    Graph graph;
    std::vector<NodeId> elements;
    for (const T& element : list)
        elements.push_back(ObjectEncoder::Encode(graph, element));
    graph.root = ObjectEncoder::EncodeList(graph, elements, Shape<T>::k_className, libraryName);
    return CatchFormatError([&] { return GraphWriter::Write(graph, libraryName); });
}

} // namespace engine::nrbf
